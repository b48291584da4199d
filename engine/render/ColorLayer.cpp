/*
 * Draws a rectangle of the content size in the displayed colour and opacity; the constructor
 * splits its colour between the node's separate colour and opacity.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4 color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Color3 color = getDisplayedColor();
    renderer.drawRect(toWorld, getContentSize(), {color.r, color.g, color.b, getDisplayedOpacity()});
}

} // namespace engine
