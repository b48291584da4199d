#pragma once

#include "Dialogs/Boosters/BoostsHelpAlert.h"
#include "Foundation/GameCodes.h"

struct LevelScene;

/// Opens the dialogs of a level, at most one of each kind, and closes them again for the back key.
/// What they answer is LevelReports' business.
class LevelDialogs {
public:
    explicit LevelDialogs(LevelScene& scene) : scene_(scene) {}

    /// Steps the dialogs that show a clock or a counter.
    void update(float dt);
    void onBackKey();

    /// These two hold the board until they are dismissed, and open only while the player could shoot.
    void showPauseAlert();
    void createBuyBoosterAlert(BoostType boost);
    /// The long aim only explains itself; the others are for sale.
    void buyBooster(BoostType boost);
    bool isHoldingPlay() const;
    void resumePlay();

    void showExitAlert(bool show);
    void showSettingAlert();
    /// The source names the place for analytics.
    void showBuyCoinAlert(const char* source);
    void showBuyLivesAlert(const char* source);
    /// The lives shop, for the top bar's lives.
    void addLiftCoinAction();
    bool isCoinShopOpen() const;
    void showBeginBubbleAlert();
    void createLevelDesAlert();
    void createBoostsHelpAlert(BoostsHelpAlert::Type type);

    /// The first step is a dialog; every other one a page laid over the level.
    void showHelp(int step);
    /// The first page, unless it is shown already.
    void showHelpStepLayer(int step);
    /// Whether there was a page.
    bool removeHelpPage();

private:
    bool canHoldPlay() const;
    void holdPlay();
    bool closeTopmostDialog();
    bool closePauseDialogs();

    LevelScene& scene_;
};
