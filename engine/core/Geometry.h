#pragma once

#include <cmath>
#include <iosfwd>
#include <type_traits>

namespace engine {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// A place or an offset; y points up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any mix of numbers, so that layouts can be written as {360, height / 2}.
    template <Arithmetic X, Arithmetic Y>
    constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Point other) const { return (*this - other).length(); }
    /// Of length 1; (1, 0) for the zero offset.
    Point normalized() const { return length() > 0 ? *this / length() : Point{1, 0}; }
};

inline constexpr Point kAnchorCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <Arithmetic W, Arithmetic H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;

    /// The middle of something of this size, from its lower left corner.
    constexpr Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    template <Arithmetic X, Arithmetic Y, Arithmetic W, Arithmetic H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr Rect operator*(float factor) const { return {origin * factor, size * factor}; }
    constexpr Rect operator/(float divisor) const { return {origin / divisor, size / divisor}; }
    bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    /// Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    /// Touching counts.
    constexpr bool intersects(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
    /// Without width or height when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both.
    Rect united(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Moves `pivot` to the origin, scales, turns clockwise by `degrees`, and moves the origin to `position`.
    static Affine placing(Point position, float degrees, float scaleX, float scaleY, Point pivot = {});

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// The inverse of a map that flattens (scale 0) sends every point far away, so that nothing is hit.
    Affine inverted() const;
};

std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);

} // namespace engine
