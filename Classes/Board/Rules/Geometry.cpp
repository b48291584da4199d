/*
 * Turns cell numbers into places on the page and describes the straight line of a shot. Rows are
 * packed so that bubbles touch, which puts them radius times the root of 3 apart. Directions come
 * in clockwise from straight up, while the line works counter-clockwise from the x axis.
 */
#include "Board/Rules/Geometry.h"

#include <cmath>
#include <numbers>

#include "Board/Rules/Cells.h"

namespace rules {

using std::numbers::pi;
using std::numbers::sqrt3;

float distance(Vec2 first, Vec2 second) {
    const float dx = first.x - second.x;
    const float dy = first.y - second.y;
    return std::sqrt(dx * dx + dy * dy);
}

double BoardMetrics::rowPitch() const {
    return diameter * 0.5 * sqrt3;
}

int BoardMetrics::visibleRows() const {
    return static_cast<int>((windowHeight - bottomLine) / rowPitch());
}

Vec2 calculateBubblePosition(int index, const BoardMetrics& metrics) {
    const int column = getColumn(index);
    const int row = getLineNumberWithIndex(index) - 1;
    const float radius = metrics.radius;
    // With a radius of 10 and no offset, cells 0 and 1 are centred at 10 and 30, and cell 11
    // between them at 20.
    const float x = column <= kLongRowEnd ? metrics.leftOffset + radius + 2 * radius * column
                                          : metrics.leftOffset + 2 * radius + 2 * radius * (column - kShortRowStart);
    const float top = metrics.windowHeight - metrics.topMargin;
    return {x, static_cast<float>(top - row * radius * sqrt3)};
}

double radians(double degrees) {
    return degrees * pi / 180;
}

// The slope is computed from heading, so heading has to stay declared before it. Direction 30
// gives heading 60 and a positive slope, -30 gives 120 and a negative one.
FlightLine::FlightLine(Vec2 through, float direction)
    : through(through), heading(90 - direction), flightSlope(std::tan(static_cast<float>(radians(heading)))) {}

float FlightLine::distanceTo(Vec2 point) const {
    // The root turns the vertical gap into the perpendicular one.
    return (flightSlope * (point.x - through.x) + through.y - point.y) / std::sqrt(flightSlope * flightSlope + 1);
}

// The centre must be no farther from the line than collisionDistance, or asin gives NaN.
float FlightLine::contactAngle(Vec2 centre, float collisionDistance) const {
    const double offset = std::asin(distanceTo(centre) / collisionDistance) * 180 / pi;
    return static_cast<float>(flightSlope > 0 ? heading - offset : heading + offset);
}

} // namespace rules
