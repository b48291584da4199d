#pragma once

#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws filled convex polygons, mostly as the mask of a clipping node. It has no size of its own.
class PolygonNode : public Node {
public:
    static PolygonNode* create() { return make<PolygonNode>(); }

    /// The border reaches `borderWidth` to either side of the outline.
    void addPolygon(const std::vector<Point>& corners, Color4 fill, float borderWidth = 0, Color4 border = {});
    void addRect(const Rect& rect, Color4 fill);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void addQuad(Point first, Point second, Point third, Point fourth, Color4 color);

    std::vector<Quad> quads_;
};

} // namespace engine
