#pragma once

#include <memory>

namespace engine {
class Window;
}

/// The game in an offscreen window, on a save that lasts as long as the process.
class Game {
public:
    static constexpr int kStepsPerSecond = 60;

    /// Throws a message of one line.
    Game();
    ~Game();

    /// One step of game time, undrawn.
    void step();
    void wait(int seconds);
    /// A step, drawn.
    void frame();

private:
    std::unique_ptr<engine::Window> window_;
};
