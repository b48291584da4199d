#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "tools/bot/Bot.h"

#include "engine/scene/Node.h"

namespace engine {
class Window;
}

/// The first node of this class in the tree, in depth-first order.
template <class T>
T* findNode(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (engine::Node* child : node.getChildren()) {
        if (T* found = findNode<T>(*child)) return found;
    }
    return nullptr;
}

/// The game in an offscreen window. Its save lasts as long as the process, unless the first game of the process is
/// given a folder of its own.
class Game {
public:
    static constexpr int kStepsPerSecond = 60;

    /// How a level went, in steps of game time, and seconds of wall time and of this thread's processor time. On a
    /// shared machine the wall time also counts the waits for a free core.
    struct Play {
        bot::Result result;
        long steps = 0;
        double seconds = 0;
        double cpuSeconds = 0;
    };

    /// Throws a message of one line.
    explicit Game(const std::filesystem::path& dataFolder = {});
    ~Game();

    /// One step of game time, undrawn.
    void step();
    void wait(int seconds);
    /// A step, drawn.
    void frame();

    /// Enters a level and lets the bot play it, drawing one step in `drawEvery` (0: none). Empty when the level does
    /// not exist or shows no board.
    std::optional<Play> play(int level, const bot::Orders& orders, int drawEvery = 0);
    /// As going to the background does.
    void save();

private:
    std::unique_ptr<engine::Window> window_;
};
