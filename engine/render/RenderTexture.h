#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite whose picture is drawn at run time. It starts transparent, and is so again after a lost context.
class RenderTexture : public Sprite {
public:
    /// In points. Null when no texture can have that size.
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);

    /// Replaces the picture with the node as it would look as this sprite's child. Masks do not clip here.
    void capture(Node& node);
};

} // namespace engine
