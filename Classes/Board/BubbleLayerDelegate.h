#pragma once

#include "Foundation/GameCodes.h"
#include "engine/core/Geometry.h"

/// What the board reports as a level goes on.
enum class GameLayerAction {
    /// The board never sends this one.
    ShowHelpShadows = -1,
    /// The intro lift has ended, or a touch has cut it short.
    IntroFinished = 1,
    /// A touch was released before the shooter could shoot.
    SkipBoosterShow = 2,
    ReadyBubbleChanged = 3,
    TouchAccepted = 4,
    ShooterReady = 5,
    /// Also sent when a special effect ends.
    GoalLowered = 6,
    GoalRaised = 7,
};

/// The level scene as the board sees it. Reports start while the board is still being created.
class BubbleLayerDelegate {
public:
    virtual ~BubbleLayerDelegate() = default;

    virtual void doGameLayerAction(GameLayerAction action) = 0;

    virtual GameMode getGameMode() const = 0;
    /// Whether the level's tutorial is still to be shown; a shot clears it.
    virtual bool getIsNeedHelp() const = 0;
    virtual void setIsNeedHelp(bool isNeeded) = 0;
    virtual void createHelpLayerWithStep(int step) = 0;

    virtual void setIsHaveShotBubble(bool hasShot) = 0;
    /// A bubble armed from the booster bar has been shot.
    virtual void useBoosterCallBack(BoostType boost) = 0;
    virtual void showBubbleOrTimeLessLeftAction(bool show, int count) = 0;
    virtual void addTotalScore(int points) = 0;

    /// Counts one freed animal on every call, and answers whether that was the last.
    virtual bool checkAnimalsSaved() = 0;
    /// A freed animal takes off from this point of the screen.
    virtual void addAnimals(engine::Point position) = 0;

    virtual void doMenuEnable(bool enable) = 0;
    /// The shooter is ready, so the scene may listen to the back key.
    virtual void enableBackKey() = 0;

    /// The board is finished and everything has come to rest.
    virtual void gameOver() = 0;
    /// The board calls it with false when the shots have run out.
    virtual void doWinFailedAction(bool won) = 0;
};
