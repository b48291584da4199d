/*
 * Gives a sprite a blank texture of its own, and fills it by sending a node's visit through the
 * shared renderer into that texture.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return engine::create<RenderTexture>(&RenderTexture::initWithWidthAndHeight, width, height);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    const Size exact = Size{width, height} * View::shared().getContentScale();
    const long columns = std::lround(exact.width);
    const long rows = std::lround(exact.height);
    if (!Image::allowsSize(columns, rows)) return false;
    // The pixels are whole and the exact size goes along with them: 101 points at scale 1.5 are
    // 151.5, so 152 columns. The lambda copies both numbers because it can run after this method
    // has returned.
    return setTexture(make<Texture>("", Size{columns, rows}, exact, false, [=] { return Image(columns, rows); }));
}

void RenderTexture::capture(Node& node) {
    Renderer& renderer = Renderer::shared();
    renderer.drawInto(*getTexture(), getContentSize(), [&] { node.visit(renderer, {}); });
}

} // namespace engine
