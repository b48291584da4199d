#pragma once

#include "Board/BoardLayout.h"
#include "Board/BubbleLayerDelegate.h"
#include "Board/Clearing/BurstEffects.h"
#include "Board/Clearing/Bursts.h"
#include "Board/Clearing/Clearing.h"
#include "Board/Clearing/Combo.h"
#include "Board/Clearing/Drops.h"
#include "Board/Clearing/Praise.h"
#include "Board/Falling/Barrels.h"
#include "Board/Falling/FallingBubbles.h"
#include "Board/Falling/PhysicsWorld.h"
#include "Board/Falling/PurBalls.h"
#include "Board/Flow/GoalCounter.h"
#include "Board/Flow/Hints.h"
#include "Board/Flow/LevelFlow.h"
#include "Board/Flow/ShotCounter.h"
#include "Board/Flow/SpareShots.h"
#include "Board/Grid/BubbleGrid.h"
#include "Board/Grid/BubblePage.h"
#include "Board/Shooter/Aim.h"
#include "Board/Shooter/ColorDraw.h"
#include "Board/Shooter/GuideLine.h"
#include "Board/Shooter/Launcher.h"
#include "Board/Shooter/Shooter.h"
#include "Board/Shot/KnockedOff.h"
#include "Board/Shot/Shot.h"
#include "Board/Specials/Animals.h"
#include "Board/Specials/BlackHoles.h"
#include "Board/Specials/Blasts.h"
#include "Board/Specials/Bombs.h"
#include "Board/Specials/Boosters.h"
#include "Board/Specials/Clouds.h"
#include "Board/Specials/CopyBubbles.h"
#include "Board/Specials/DoubleColors.h"
#include "Board/Specials/Energy.h"
#include "Board/Specials/Flyers.h"
#include "Board/Specials/Fog.h"
#include "Board/Specials/Gifts.h"
#include "Board/Specials/Ice.h"
#include "Board/Specials/LightBombs.h"
#include "Board/Specials/Locks.h"
#include "Board/Specials/Monsters.h"
#include "Board/Specials/Obstacles.h"
#include "Board/Specials/Paint.h"
#include "Board/Specials/Quimbs.h"
#include "Board/Specials/RandomColors.h"
#include "Board/Specials/Rings.h"
#include "Board/Specials/Rockets.h"
#include "Board/Specials/ShockWave.h"
#include "Board/Specials/ShotChanges.h"
#include "Board/Specials/ShotCountBubbles.h"
#include "engine/scene/Layer.h"

class LevelCfg;

/// The components that play one level, and the little that they all share.
///
/// A shot passes through them in this order: `aim` takes the touch and `shooter` gives up its ready bubble; `shot`
/// flies it and has it land; `clearing` takes what was set off from the `grid` and sorts it into `bursts` and `drops`;
/// dropped bubbles become `falling` bodies that score in the `barrels`; and `flow` decides whether the level goes on.
struct Board {
    Board(engine::Layer& layer, BubbleLayerDelegate& delegate, int level, LevelCfg& levelCfg);

    /// Puts the launcher, the barrels and the level's bubbles on the layer.
    void initLayer();
    /// Everything that has to be polled, once for each step of the game.
    void update(float dt);

    rules::BoardView view() const { return {grid, metrics, page.getLift()}; }
    /// Whether something is under way that the next shot has to wait for.
    bool isBusy() const;
    /// Calls back from an action of the layer, which outlives every bubble.
    void runLater(float seconds, std::function<void()> callback);

    engine::Layer& layer;
    BubbleLayerDelegate& delegate;
    const int currentLevel;
    const engine::RefPtr<LevelCfg> levelCfg;
    const rules::BoardMetrics metrics;

    BubbleGrid grid;
    BubblePage page{*this};

    ColorDraw colors{*this};
    Launcher launcher{*this};
    Shooter shooter{*this};
    GuideLine guide{*this};
    Aim aim{*this};

    Shot shot{*this};
    KnockedOff knockedOff{*this};

    Clearing clearing{*this};
    Bursts bursts{*this};
    BurstEffects effects{*this};
    Drops drops{*this};
    Combo combo{*this};
    Praise praise{*this};

    PhysicsWorld physics{*this};
    FallingBubbles falling{*this};
    Barrels barrels{*this};
    PurBalls purBalls{*this};

    GoalCounter goal{*this};
    ShotCounter shots{*this};
    Hints hints{*this};
    SpareShots spareShots{*this};
    LevelFlow flow{*this};

    Animals animals{*this};
    BlackHoles blackHoles{*this};
    Blasts blasts{*this};
    Bombs bombs{*this};
    Boosters boosters{*this};
    Clouds clouds{*this};
    CopyBubbles copies{*this};
    DoubleColors doubles{*this};
    Energy energy{*this};
    Flyers flyers{*this};
    Fog fog{*this};
    Gifts gifts{*this};
    Ice ice{*this};
    LightBombs lightBombs{*this};
    Locks locks{*this};
    Monsters monsters{*this};
    Obstacles obstacles{*this};
    Paint paint{*this};
    Quimbs quimbs{*this};
    RandomColors randomColors{*this};
    Rings rings{*this};
    Rockets rockets{*this};
    ShockWave shock{*this};
    ShotChanges shotChanges{*this};
    ShotCountBubbles shotCountBubbles{*this};
};
