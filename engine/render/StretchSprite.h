#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills any content size by stretching its middle third; its corners keep their shape.
class StretchSprite : public Node {
public:
    /// A whole texture file. Null, and reported, when it is missing.
    static StretchSprite* create(const std::string& file);
    explicit StretchSprite(SpriteFrame* frame);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeSummary summary() const override { return {frame_->getName()}; }

private:
    RefPtr<SpriteFrame> frame_;
};

} // namespace engine
