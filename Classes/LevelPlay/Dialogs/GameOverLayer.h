#pragma once

#include "Board/Flow/GameStatus.h"
#include "Dialogs/LevelStart/BoosterOffer.h"
#include "Dialogs/LevelStart/FingerHint.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "LevelPlay/Dialogs/LevelAlert.h"
#include "LevelPlay/Dialogs/ScoreCounter.h"

/// Ends a level. After a win the stars land one by one while the score counts up; after a loss it offers the start
/// boosters and another try, through its BoosterOffer. It leaves for the map by itself. The scene calls update every
/// frame.
class GameOverLayer : public LevelAlert, public BoosterOffer {
public:
    /// What the delegate is sent. The dialog stays for all of them.
    enum class Code {
        /// Paid for and saved; the scene reads getChoosedBoostsDic and removes the dialog.
        Retry = 1,
        /// The dialog is disabled until setButtonEnable.
        NeedLives = 2,
        NeedCoins = 3,
    };

    /// The status is Won or Failed.
    static GameOverLayer* createWithLevelStatus(int level, GameStatus status, int score, bool newBest,
                                                AlertInfoDelegate* delegate);
    bool initWithLevelStatus(int level, GameStatus status, int score, bool newBest, AlertInfoDelegate* delegate);

    void update(float dt) override;

    /// For the close button and the back key. Ignored once the player has chosen how to go on.
    void closeAlertAction(engine::Object* sender = nullptr);
    void setButtonEnable(bool enable);

    /// The level had been won before.
    bool getIsBeforeLevel() const { return isBeforeLevel_; }
    void setIsBeforeLevel(bool value) { isBeforeLevel_ = value; }

    /// The map greets a winner with neither a rating prompt nor a gift box.
    static bool getWhetherShowRateAlert() { return false; }
    static bool getWhetherShowBoxAlert() { return false; }

private:
    void loadResources();
    void initAlert();
    void initSuccessAlert();
    void initFailedAlert();
    void initBoostsSprites();
    void initButtons();
    /// As the panel starts to slide in.
    void showAlertCallBack();

    void createStar(int n);
    /// A star has landed; the next one follows.
    void starShowCallBack(engine::Node* star);
    void initNewHighScoreSprite();
    void newRecordCallBack(engine::Node* mark);

    bool takesPresses() const;
    void chooseBoostMenuCallBack(BoostType id);
    void pressRetry();
    void pressNext();
    void doNextButtonOrCloseAction();

    FingerHint finger_;
    ScoreCounter counter_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> scoreLabel_;

    int level_ = 0;
    bool won_ = false;
    bool hard_ = false;
    bool newRecordDue_ = false;
    bool isBeforeLevel_ = false;
    bool finished_ = false;
};
