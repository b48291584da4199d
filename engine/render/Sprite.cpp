/*
 * Whether a picture is chosen by file, name, texture or rectangle, the choice ends in
 * setSpriteFrame, which keeps the frame and takes its size. draw() turns that frame into a quad in
 * node space, mirrors it if asked, and leaves the transform and batching to the renderer.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::shared().load(file));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().get(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<Sprite>(&Sprite::setSpriteFrame, frame);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

bool Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    frame_ = frame;
    setContentSize(frame->getSize());
    return true;
}

bool Sprite::setSpriteFrameName(const std::string& name) {
    return setSpriteFrame(SpriteFrameCache::shared().get(name));
}

bool Sprite::setTexture(Texture* texture) {
    return setSpriteFrame(SpriteFrame::createWithTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    // Makes a new frame and leaves the present one alone, as other sprites may show it.
    setSpriteFrame(SpriteFrame::createWithTexture(getTexture(), rect));
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    // At opacity 0 the colour is all zeros, and the renderer skips the quad under normal blending.
    Quad quad = frame_->makeQuad(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
        // Moves the corners but not their texture coordinates, which mirrors the picture about the
        // middle: in a width of 100, x = 10 goes to 90.
        if (flipX_) corner->position.x = frame_->getSize().width - corner->position.x;
        if (flipY_) corner->position.y = frame_->getSize().height - corner->position.y;
    }
    renderer.drawQuad({frame_->getTexture(), blend_, getShaderProgram()}, toWorld, quad);
}

NodeSummary Sprite::summary() const {
    return {frame_ ? frame_->getName() : ""};
}

} // namespace engine
