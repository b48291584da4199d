#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
public:
    /// Window-sized.
    static ColorLayer* create(Color4 color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color4 color, Size size);
    explicit ColorLayer(Color4 color = {});

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace engine
