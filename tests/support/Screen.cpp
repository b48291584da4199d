/*
 * Turns what the stage draws into letters, and letters into images and sprites, so that a test can
 * compare pictures as text. One table serves both ways: rows() searches it by colour, picture() by
 * letter. Capturing draws through the shared Director into the window that reopen() made, which
 * the constructor calls first.
 */
#include "tests/support/Screen.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace test {
namespace {

struct Letter {
    char letter;
    Color3 color;
};

// The order matters: '.' and 'k' are both black, and the search from the front meets '.' first, so
// rows() never answers 'k'.
constexpr Letter kLetters[] = {{'.', kBlack},      {'k', kBlack},      {'W', kWhite},       {'R', {255, 0, 0}},
                               {'G', {0, 255, 0}}, {'B', {0, 0, 255}}, {'Y', {255, 255, 0}}};

} // namespace

Screen::Screen(Size frame) : Stage(frame) {
    reopen();
}

void Screen::reopen() {
    // Without this the old window would live until the assignment below, beside the new one.
    window_.reset();
    std::string error;
    window_ = Window::open({"", View::shared().getSurfaceSize(), true}, &error);
    if (!window_) throw std::runtime_error(error);
}

Image Screen::capture() const {
    Director::shared().draw();
    return window_->readPixels();
}

Screen::Rows Screen::rows() const {
    const Image image = capture();
    Rows rows(image.height, std::string(image.width, '?'));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto matches = [&](const Letter& letter) { return isNear(image.at(x, y), letter.color); };
            const Letter* found = std::ranges::find_if(kLetters, matches);
            if (found != std::end(kLetters)) rows[y][x] = found->letter;
        }
    }
    return rows;
}

Image Screen::picture(const Rows& rows) {
    // The first row sets the width. There must be at least one, and all must be equally long, as
    // the letters are copied in one run.
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    auto out = image.pixels.begin();
    for (const std::string& row : rows) {
        for (const char letter : row) {
            // The result of the search is read unchecked, so every letter must be in the table.
            const auto [r, g, b] = std::ranges::find(kLetters, letter, &Letter::letter)->color;
            const std::uint8_t alpha = letter == '.' ? 0 : 255;
            out = std::ranges::copy(std::array{r, g, b, alpha}, out).out;
        }
    }
    return image;
}

Sprite* Screen::sprite(const Rows& rows, Point corner) {
    Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(picture(rows)));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

bool isNear(Color4 pixel, Color3 expected) {
    // Red accepts {252, 0, 0} but not {251, 0, 0}; alpha is not compared.
    return std::max({std::abs(pixel.r - expected.r), std::abs(pixel.g - expected.g), std::abs(pixel.b - expected.b)}) <=
           3;
}

} // namespace test
