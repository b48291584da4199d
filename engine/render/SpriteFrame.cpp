/*
 * Turns a picture's place in a texture into sizes in points and texture coordinates. The
 * constructor converts the pixel layout once, and makeQuad() cuts and stretches from those stored
 * values. Two directions of y meet here: layouts and texture coordinates count down from the top,
 * areas and destinations count up from the bottom.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

SpriteFrame* createUntrimmed(Texture* texture, const Rect& pixels) {
    return make<SpriteFrame>(texture->getName(), texture, FrameLayout{pixels, {}, pixels.size});
}

/// The part of `to` that corresponds to the part `part` of `from`.
Rect mapPart(const Rect& part, const Rect& from, const Rect& to) {
    const float scaleX = to.size.width / from.size.width;
    const float scaleY = to.size.height / from.size.height;
    return {to.minX() + (part.minX() - from.minX()) * scaleX, to.minY() + (part.minY() - from.minY()) * scaleY,
            part.size.width * scaleX, part.size.height * scaleY};
}

/// The same rectangle, measured from its opposite edge in y.
Rect upsideDown(const Rect& rect) {
    return {rect.minX(), rect.maxY(), rect.size.width, -rect.size.height};
}

} // namespace

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    return texture ? createUntrimmed(texture, {{}, texture->getNominalSize()}) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return texture ? createUntrimmed(texture, rect * View::shared().getContentScale()) : nullptr;
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const FrameLayout& layout)
    : name_(std::move(name)), texture_(texture), texCoords_(texture->toTexCoords(layout.rect)) {
    const float scale = View::shared().getContentScale();
    // The trim counts from the top, so the margin below is what remains: full height 100, trim 10
    // and picture height 60 leave 30.
    const float bottomMargin = layout.size.height - layout.trim.y - layout.rect.size.height;
    size_ = layout.size / scale;
    area_ = Rect({layout.trim.x, bottomMargin}, layout.rect.size) / scale;
}

Quad SpriteFrame::makeQuad(const Rect& part, const Rect& destination, Color4 color) const {
    const Rect covered = part.intersection(area_);
    // A part that lies wholly in the trimmed margin gives an empty quad. Leaving here also keeps
    // mapPart() from dividing by the width or height of an empty part.
    if (covered.size.width <= 0 || covered.size.height <= 0) return {};
    // Flipped before the mapping and back after it, because the area's y runs against the
    // texture's. For coordinates 0 to 1, the lower half of the area maps to y 1 with height -0.5,
    // which flips back to 0.5 with height 0.5.
    return Quad::of(mapPart(covered, part, destination), upsideDown(mapPart(covered, area_, upsideDown(texCoords_))),
                    color);
}

} // namespace engine
