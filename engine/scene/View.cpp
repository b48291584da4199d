/*
 * Converts points between surface, frame and design space. Each conversion fits one area into
 * another at equal scale, then shifts, scales and flips y, since pixels count from the top and
 * design points from the bottom.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {
namespace {

/// The largest centred rectangle of the given shape.
Rect fitInto(const Rect& room, Size shape) {
    // An empty shape has no ratio to keep and would divide by zero.
    if (shape.width <= 0 || shape.height <= 0) return room;
    // The smaller ratio wins: 480 by 320 in 1920 by 1080 gives min(4, 3.375), so 1620 by 1080 with
    // 150 left free on either side.
    const Size size = shape * std::min(room.size.width / shape.width, room.size.height / shape.height);
    return {room.center() - size.center(), size};
}

Point pixelToDesign(Point pixel, float heightInPixels, const Rect& area, Size design) {
    return {(pixel.x - area.minX()) * design.width / area.size.width,
            (heightInPixels - pixel.y - area.minY()) * design.height / area.size.height};
}

} // namespace

View& View::shared() {
    static View view;
    return view;
}

Rect View::getViewport() const {
    const Rect area = fitInto(fitInto({{}, getSurfaceSize()}, frameSize_), getDesignSize());
    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, so the width is 11.
    const Point origin{std::round(area.minX()), std::round(area.minY())};
    return {origin, {std::round(area.maxX()) - origin.x, std::round(area.maxY()) - origin.y}};
}

Point View::surfaceToDesign(Point pixel) const {
    return pixelToDesign(pixel, getSurfaceSize().height, getViewport(), getDesignSize());
}

Point View::frameToDesign(Point pixel) const {
    return pixelToDesign(pixel, frameSize_.height, fitInto({{}, frameSize_}, getDesignSize()), getDesignSize());
}

Point View::designToFrame(Point point) const {
    const Rect area = fitInto({{}, frameSize_}, getDesignSize());
    // The width ratio serves both axes, as fitInto keeps the shape.
    const Point fromBottom = area.origin + point * (area.size.width / getDesignSize().width);
    return {fromBottom.x, frameSize_.height - fromBottom.y};
}

} // namespace engine
