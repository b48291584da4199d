#pragma once

#include "Board/BoardComponent.h"
#include "Board/Flow/GameStatus.h"

/// Decides after every shot whether the level goes on, is won or is lost, and reports its end once everything has come
/// to rest. While a special effect runs, these checks wait; its end repeats them.
class LevelFlow : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    GameStatus getGameStatus() const { return gameStatus_; }
    void setGameStatus(GameStatus status) { gameStatus_ = status; }
    bool isPlaying() const { return gameStatus_ == GameStatus::Playing; }

    /// The blasts that are running.
    int getPropsActionNumber() const { return propsActionNumber_; }
    void addPropsActionNumber() { ++propsActionNumber_; }
    void lessPropsAcrionNumber();

    /// The end check. Flyers take off when the `bursting` bubbles have popped.
    void checkOverAfterBubbleAdd(int bursting);
    void update();

    /// The board has been cleared, or all its animals are saved.
    bool isGameOverPending() const { return ending_ != Ending::None; }
    /// False when it was set already.
    bool setGameOverPending();
    /// Drops what is left and fires the spare shots, once.
    void doActionWhenNoOnBubbles();

    /// The scene has been told, or will be within a moment.
    bool isWinReported() const { return ending_ == Ending::Reported; }
    bool isLossReported() const { return failure_ == Failure::Reported && !isGameOverPending(); }

    /// Takes a lost level up again with the shots that have been added.
    void doPlayOnInitBubble();

private:
    enum class Ending { None, Pending, Settling, Reported };
    enum class Failure { None, Settling, Reported };

    /// A loss that waits for the board to settle before it is reported.
    bool getIsTheLastOneBubble() const { return failure_ == Failure::Settling; }
    /// The board-cleared sequence has run, and the win waits for everything to come to rest.
    bool isNoOnBubblesDone() const { return ending_ == Ending::Settling; }
    /// Spare shots are still being fired after the board was cleared.
    bool getIsDoWhenNoOnBubbles() const;

    void dropEverything();
    /// Anything that may yet clear a bubble or bring a shot.
    bool isEffectRunning() const;
    bool hasEverythingFallen() const;
    void gameOverCallBack();
    void addFailedCallBack();

    GameStatus gameStatus_ = GameStatus::Paused;
    Ending ending_ = Ending::None;
    Failure failure_ = Failure::None;
    int propsActionNumber_ = 0;
};
