#pragma once

#include "LevelPlay/Scene/LevelArt.h"
#include "LevelPlay/Scene/LevelDialogs.h"
#include "LevelPlay/Scene/LevelEffects.h"
#include "LevelPlay/Scene/LevelEnding.h"
#include "LevelPlay/Scene/LevelOpening.h"
#include "LevelPlay/Scene/LevelReports.h"
#include "LevelPlay/Scene/LevelTopBar.h"

class BoosterInLayer;
class BubbleLayer;
class GameLayer;
class ScoreTitleLayer;

/// The z orders of a GameLayer's children. Dialogs bring their own, above all of these.
namespace level_z {
inline constexpr int kBackground = 0;
inline constexpr int kBoard = 1;
inline constexpr int kBars = 2;
inline constexpr int kAnimals = 3;
inline constexpr int kStars = 10;
} // namespace level_z

/// What a GameLayer is made of: its three layers, which are built anew for each attempt, and the components that run
/// the level around them. The components reach each other through this.
struct LevelScene {
    explicit LevelScene(GameLayer& owner) : layer(owner) {}

    GameLayer& layer;
    LevelArt art;

    /// Each is null until it is built; the board reports already while that happens.
    engine::RefPtr<ScoreTitleLayer> title;
    engine::RefPtr<BubbleLayer> board;
    engine::RefPtr<BoosterInLayer> bar;
    int score = 0;

    LevelOpening opening{*this};
    LevelEffects effects{*this};
    LevelEnding ending{*this};
    LevelDialogs dialogs{*this};
    LevelReports reports{*this};
    LevelTopBar topBar{*this};
};
