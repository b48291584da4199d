#pragma once

#include "Foundation/Store/IAPProductCfg.h"

class KRAlertBase;
class MainMenuLayer;
class MapReports;
enum class KRAlertAnimation;
enum class RateAlertFromType;

/// Opens the dialogs over the world map, each only where it may appear, and closes them for the back key.
/// A `source` names, for analytics, the place that a shop was opened from.
class MapDialogs {
public:
    MapDialogs(MainMenuLayer& scene, MapReports& reports) : scene_(scene), reports_(reports) {}

    void showBeginBubbleAlert(int level);
    void createBoostsHelpAlert();
    /// Announces the booster that the level brings.
    void showUnlockBoosterAlert(int level);
    void showBuyCoinAlert(const char* source);
    void showBuyLivesAlert(const char* source);
    void showPurchaseSuccessAlert(ProductFlag product);
    void showDailyBonusAlert();
    void showRouletteAlert();
    void showUnlockRouletteAlert();
    void showSettingAlert();
    void showRateAlert(RateAlertFromType fromType);
    void showConsentAlert();

    /// The tutorial's page.
    void createHelpLayerWithStep(int step);
    void removeHelpLayer();
    bool isHelpLayerShown() const;

    /// Whether a shop, the daily bonus, the settings or the rating prompt is open.
    bool isBlockingDialogOpen() const;
    bool blocksTopBar() const;
    /// Offers the key to the dialog in front. False when nothing is open.
    bool takeBackKey();

private:
    template <class... Dialogs>
    bool isOpen() const;
    template <class Dialog, class Close>
    bool closeIfOpen(Close close);
    void showKitDialog(KRAlertBase* dialog, KRAlertAnimation animation);

    MainMenuLayer& scene_;
    MapReports& reports_;
};
