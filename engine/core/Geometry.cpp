/*
 * Does the rectangle arithmetic, builds, applies and inverts affine maps, and prints the types as
 * text. Mapping a rectangle relies on united, which counts a rectangle without size as a point.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <ostream>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Across a gap the difference is negative and becomes 0: spans 0 to 10 and 20 to 30 give width
    // 0 at 20.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Affine Affine::placing(Point position, float degrees, float scaleX, float scaleY, Point pivot) {
    const float cosine = degrees == 0 ? 1 : std::cos(toRadians(degrees));
    const float sine = degrees == 0 ? 0 : std::sin(toRadians(degrees));
    Affine map{cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY};
    // The map has no offset yet, so this finds where scaling and turning alone take the pivot; the
    // offset then brings it to position.
    const Point origin = position - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Rect Affine::apply(const Rect& rect) const {
    // Starts from a mapped corner and not from an empty Rect, which would pull (0, 0) into the
    // box.
    Rect box{apply(rect.origin), {}};
    for (Point corner : {Point{rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}}) {
        box = box.united({apply(corner), {}});
    }
    return box;
}

Affine Affine::inverted() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float scale = 1 / determinant;
    return {d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
}

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << 'x' << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size << " at " << rect.origin;
}

} // namespace engine
