/*
 * Shapes are cut into quads as they are added and kept in the node's own coordinates with
 * premultiplied colours. Drawing replays them in that order, so a border covers the edge of its
 * fill.
 */
#include "engine/render/PolygonNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void PolygonNode::addPolygon(const std::vector<Point>& corners, Color4 fill, float borderWidth, Color4 border) {
    // A fan from the first corner, two triangles to a quad.
    for (std::size_t i = 2; i < corners.size(); i += 2) {
        // Five corners give the quads 0 1 2 3 and 0 3 4 4; the repeated corner leaves the second
        // one a plain triangle.
        addQuad(corners[0], corners[i - 1], corners[i], corners[std::min(i + 1, corners.size() - 1)], fill);
    }
    for (std::size_t i = 0; borderWidth > 0 && i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        const Point along = (to - from).normalized() * borderWidth;
        const Point across{-along.y, along.x};
        // Each side is also lengthened by the border width, which closes the gaps at the corners.
        // With a width of 2, the side from (0, 0) to (10, 0) covers x from -2 to 12 and y from -2
        // to 2.
        addQuad(from - along - across, to + along - across, to + along + across, from - along + across, border);
    }
}

void PolygonNode::addRect(const Rect& rect, Color4 fill) {
    addQuad(rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}, fill);
}

void PolygonNode::addQuad(Point first, Point second, Point third, Point fourth, Color4 color) {
    const Color4 ink = premultiplied({color.r, color.g, color.b}, color.a);
    // The corners come in around the outline but are stored in zigzag order, so the last two
    // change places.
    quads_.push_back({{first, {}, ink}, {second, {}, ink}, {fourth, {}, ink}, {third, {}, ink}});
}

void PolygonNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Quad& quad : quads_) renderer.drawQuad({}, toWorld, quad);
}

} // namespace engine
