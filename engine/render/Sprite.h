#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one picture and has its size. Its anchor starts in the middle.
/// A picture that is asked for by name and not found gives null (or false) and is reported as missing.
class Sprite : public Node {
public:
    /// Shows nothing yet.
    static Sprite* create() { return make<Sprite>(); }
    /// A whole texture file.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    /// `rect` is in points from the texture's top left corner.
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    Sprite();

    SpriteFrame* getSpriteFrame() const { return frame_; }
    /// The sprite takes the frame's size. Null leaves it as it is, and gives false.
    bool setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrameName(const std::string& name);

    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    /// Shows all of the texture.
    bool setTexture(Texture* texture);
    /// Shows another part of the present texture.
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture within the sprite's size, and not its children.
    bool isFlipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeSummary summary() const override;

private:
    RefPtr<SpriteFrame> frame_;
    Blend blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
