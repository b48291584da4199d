#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Window.h"
#include "tests/support/Stage.h"

namespace engine {
class Sprite;
}

namespace test {

/// A stage that is drawn by real GL into an offscreen window.
/// Small pictures are written as rows of letters from the top: R, G, B, Y (yellow), W (white), k (black), and in a
/// sprite "." for a transparent pixel.
class Screen : public Stage {
public:
    using Rows = std::vector<std::string>;

    explicit Screen(engine::Size frame);

    /// Draws the stage and reads it back.
    engine::Image capture() const;
    /// The same as letters, with "." for black and "?" for a colour that has no letter.
    Rows rows() const;
    /// Destroys the window with its context, and opens another.
    void reopen();

    static engine::Image picture(const Rows& rows);
    /// With its lower left corner at `corner`.
    static engine::Sprite* sprite(const Rows& rows, engine::Point corner = {});

private:
    std::unique_ptr<engine::Window> window_;
};

/// Whether no colour channel differs by more than rounding does.
bool isNear(engine::Color4 pixel, engine::Color3 expected);

} // namespace test
