#pragma once

#include "KRKit/KRSupport/KRAlertBase.h"

class AlertInfoBase;
class BeginBubbleAlert;
class GameOverLayer;
struct LevelScene;

/// What a level does about each code that a dialog sends, and about each dialog that goes.
class LevelReports final : public KRAlertBaseDelegate {
public:
    explicit LevelReports(LevelScene& scene) : scene_(scene) {}

    void reset() { isRestarting_ = false; }
    /// The attempt was given up from the pause dialog, and the next has not begun.
    bool isRestarting() const { return isRestarting_; }

    void didClick(AlertInfoBase* alert, int code);
    void didDismiss(AlertInfoBase* alert);

    void alertBaseDidShow(KRAlertBase* alert) override;
    void alertBaseDidDismiss(KRAlertBase* alert) override;
    void alertBaseDidPressMenuItem(KRAlertBase* alert, int code) override;

private:
    void coinShopSent(int code);
    void livesShopSent(AlertInfoBase* shop, int code);
    void resultSent(const GameOverLayer& result, int code);
    void levelStartSent(const BeginBubbleAlert& start, int code);
    void pauseSent(AlertInfoBase* pause, int code);
    void playOnOfferSent(int code);

    void coinShopWent();
    void livesShopWent();
    void refreshLanguageUI();
    /// Level 0 centres the map on the unlocked level.
    void leaveForMap(int level = 0);

    LevelScene& scene_;
    bool isRestarting_ = false;
};
