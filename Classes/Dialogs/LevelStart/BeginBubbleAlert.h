#pragma once

#include "Dialogs/LevelStart/BoosterOffer.h"
#include "Dialogs/LevelStart/FingerHint.h"
#include "Dialogs/LevelStart/FromType.h"
#include "Foundation/Alert/AlertInfoBase.h"

/// Stands between choosing a level and playing it: the stars earned, the goal, the start boosters and the play button,
/// which takes a life and the boosters' coins. It stays on screen whatever it reports, until it is closed.
/// The row of boosters, and what they cost, are its BoosterOffer.
class BeginBubbleAlert : public AlertInfoBase, public BoosterOffer {
public:
    /// What the delegate is sent.
    enum class Code {
        /// The tutorial page may go.
        FreeBoosterChosen = 1,
        /// Paid for and saved; StartLevel follows at once.
        WillPlay = 2,
        NeedCoins = 3,
        StartLevel = 4,
        /// For these two the scene opens another panel, and calls showWhenLevelAlertClose when that has gone.
        DescribeLevel = 5,
        BoosterHelp = 6,
        /// The dialog is disabled until setMenuEnable.
        NeedLives = 7,
    };

    static BeginBubbleAlert* createWithLevelAndDelegate(int level, AlertInfoDelegate* delegate, FromType source);
    bool initWithLevelAndDelegate(int level, AlertInfoDelegate* delegate, FromType source);

    /// Leaves without spending anything. Ignored once it is leaving or the level was paid for.
    void closeAlertAction(engine::Object* sender = nullptr);
    void modeButtonCallBack(engine::Object* sender = nullptr);
    void showWhenLevelAlertClose();
    void setMenuEnable() { showActionCallBack1(); }
    /// For a player who keeps failing the level, makes the first of its suggested boosters that can be chosen here the
    /// guide booster.
    void checkGuideBoostId();

    int getCurrentLevel() const { return level_; }
    void setCurrentLevel(int level) { level_ = level; }
    GameMode getGameMode() const { return gameMode_; }
    void setGameMode(GameMode mode) { gameMode_ = mode; }
    BoostType getGuideBoostID() const { return guideBoostID_; }
    void setGuideBoostID(BoostType id) { guideBoostID_ = id; }

private:
    void loadResources();
    void initAlert();
    void addStars();
    void addGoal();
    void addBoosters();
    void addButtons();
    void popButtonsIn(float closeWait, float playWait);

    void showActionCallBack();
    /// The panel is at rest: the menus and the back key work again.
    void showActionCallBack1();
    void closeActionCallBack();
    void initBoostsHelpShadowLayer();
    void removeHelpShadow();
    void stopInput();

    void pressBooster(BoostType id);
    void pressPlay();
    /// These two follow the payment.
    void doPlayAction();
    void doActionPlayGameLayer();
    void boostsButtonCallBack();
    void helpButtonCallBack() { makeRoomFor(Code::BoosterHelp); }
    void makeRoomFor(Code code);
    void send(Code code);

    ScreenArt art_;
    FingerHint finger_;

    int level_ = 1;
    GameMode gameMode_ = GameMode::Bubble;
    FromType source_ = FromType::Map;
    int helpStep_ = 0;
    bool hard_ = false;
    bool finished_ = false;
    BoostType guideBoostID_ = BoostType::None;

    engine::RefPtr<AlertInfoMenu> mainMenu_;
    /// Holds the free booster alone, above the help shadow.
    engine::RefPtr<AlertInfoMenu> tutorialMenu_;
    engine::RefPtr<engine::MenuItem> closeButton_;
    engine::RefPtr<engine::MenuItem> playButton_;
    engine::RefPtr<engine::Node> helpShadow_;
};
