#pragma once

#include "Foundation/GameCodes.h"

namespace engine {
class Dictionary;
class Scene;
} // namespace engine

/// What the world map does when the player arrives on it.
enum class MainMenuAlertType {
    Plain = 0,
    /// The marker walks to the level that was just unlocked, whose start dialog then opens.
    LevelUnlocked = 1,
    /// The same, after announcing the booster that this level brings.
    BoosterUnlocked = 2,
    /// A level was won again; the start dialog of the given level opens at once.
    LevelReplayed = 5,
};

/// How a screen leads to one that lies above it in the layers: the splash to the first screen, a level back to the map.
/// The top of the game overrides the three makers and sets its router before launch. Where no scene is made, as in this
/// base, the running scene stays.
class SceneRouter {
public:
    static SceneRouter& current();
    /// Not owned. Null restores the base.
    static void setCurrent(SceneRouter* router);

    /// Whether the splash leads into the level editor instead of the game.
    static bool startsInEditor();
    static void setStartsInEditor(bool inEditor);

    virtual ~SceneRouter() = default;

    /// `boosts` holds the chosen start boosters by decimal id, and may be null.
    void enterLevel(int level, engine::Dictionary* boosts, GameMode mode, float fadeSeconds);
    /// The first arrival, which loads the map at once.
    void enterMap(float fadeSeconds);
    /// The way back from a level, behind the loading cover. Level 0 centres the map on the unlocked level.
    void returnToMap(MainMenuAlertType arrival = MainMenuAlertType::Plain, int level = 0);
    void enterEditor(float fadeSeconds);

protected:
    virtual engine::Scene* makeLevelScene(int /*level*/, engine::Dictionary* /*boosts*/, GameMode) { return nullptr; }
    virtual engine::Scene* makeMapScene(MainMenuAlertType, int /*level*/, bool /*withLoading*/) { return nullptr; }
    virtual engine::Scene* makeEditorScene() { return nullptr; }
};
