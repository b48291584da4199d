/*
 * Receives the reports of two delegate interfaces and keeps only a reference to the map scene.
 * MainMenuLayer holds it as a member and passes it to MapDialogs, so what a dialog reports comes
 * back to the scene through here.
 */
#pragma once

#include "Dialogs/Rewards/DailyBonusDelegate.h"
#include "KRKit/KRSupport/KRAlertBase.h"

class BeginBubbleAlert;
class MainMenuLayer;

/// The delegate of every dialog over the world map: what follows from each code that they send, and from their going.
class MapReports final : public DailyBonusDelegate, public KRAlertBaseDelegate {
public:
    // The scene passes itself in while it is still being constructed, so this may only bind the
    // reference.
    explicit MapReports(MainMenuLayer& scene) : scene_(scene) {}

    void alertInfoDidClickedMenuItem(AlertInfoBase* alert, int code) override;
    void alertInfoDidDismiss(AlertInfoBase* alert) override;
    void setLayerKeyPadEnabled(AlertInfoBase* alert, bool enabled) override;
    void alertHelpLayerWithStep(AlertInfoBase* alert, int step) override;
    void doActionForBuyLives() override;

    void alertBaseDidShow(KRAlertBase* alert) override;
    void alertBaseDidDismiss(KRAlertBase* alert) override;
    void alertBaseDidPressMenuItem(KRAlertBase* alert, int code) override;

private:
    void levelStartSent(const BeginBubbleAlert& dialog, int code);
    void livesShopSent(int code);
    void startLevel(const BeginBubbleAlert& dialog);
    void livesShopWent(bool offerSpin);
    void returnToMap();

    // Not owned; the scene contains this object and so outlives it.
    MainMenuLayer& scene_;
};
