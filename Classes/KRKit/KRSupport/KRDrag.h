#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace korvane {

/// One direction of scrolling, so that a rule is written once for both.
struct KRAxis {
    float engine::Point::*coordinate;
    float engine::Size::*extent;

    constexpr float of(engine::Point point) const { return point.*coordinate; }
    constexpr float of(engine::Size size) const { return size.*extent; }
    /// The offset of this length along the axis.
    constexpr engine::Point offset(float length) const {
        engine::Point point;
        point.*coordinate = length;
        return point;
    }
};

inline constexpr KRAxis kAxisX{&engine::Point::x, &engine::Size::width};
inline constexpr KRAxis kAxisY{&engine::Point::y, &engine::Size::height};

/// Follows the finger on a scrolling view: how far it moved last, and how long that took.
class KRDrag {
public:
    void begin(engine::Point location);
    /// Sets `distance` to the way from the last location, and notes the time.
    void moveTo(engine::Point location);
    /// From the event before the latest move until now; 1 when the finger has not moved.
    float secondsOfLastMove() const;

    /// Whether the finger has moved since it came down. The view sets it, since it tells its delegate then.
    bool dragging = false;
    /// The latest move; the view shortens it to what its content really did.
    engine::Point distance;

private:
    engine::Point lastLocation_;
    double previousEventTime_ = 0;
    std::optional<double> lastMoveTime_;
};

} // namespace korvane
