/*
 * Draws a picture as a grid of three by three cells, so that a change of content size mostly
 * stretches the middle. For each cell, draw() cuts the same row and column out of the picture and
 * out of the content size, and SpriteFrame::makeQuad() maps one onto the other.
 */
#include "engine/render/StretchSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The edges of the three bands across a length; the outer two keep their width while there is room.
std::array<float, 4> bands(float length, float pictureLength) {
    // A picture 90 wide has caps of 30. At length 200 the edges are 0, 30, 170 and 200; at length
    // 40 the caps shrink to 20 each and the middle band is empty.
    const float cap = std::min(pictureLength / 3, length / 2);
    return {0, cap, length - cap, length};
}

Rect cell(const std::array<float, 4>& x, const std::array<float, 4>& y, int column, int row) {
    return {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
}

} // namespace

StretchSprite* StretchSprite::create(const std::string& file) {
    SpriteFrame* frame = SpriteFrame::createWithTexture(TextureCache::shared().load(file));
    return frame ? make<StretchSprite>(frame) : nullptr;
}

StretchSprite::StretchSprite(SpriteFrame* frame) : frame_(frame) {
    setAnchorPoint(kAnchorCenter);
    // Starts at the picture's own size, where source and destination cells coincide and nothing is
    // stretched.
    setContentSize(frame->getSize());
}

void StretchSprite::draw(Renderer& renderer, const Affine& toWorld) {
    const Size picture = frame_->getSize();
    const Size size = getContentSize();
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // With both lengths equal, bands() cuts the picture into exact thirds. Row 0 is the
            // lowest, as both rectangles are in points from the lower left corner.
            const Rect from =
                cell(bands(picture.width, picture.width), bands(picture.height, picture.height), column, row);
            const Rect to = cell(bands(size.width, picture.width), bands(size.height, picture.height), column, row);
            renderer.drawQuad({frame_->getTexture()}, toWorld, frame_->makeQuad(from, to, color));
        }
    }
}

} // namespace engine
