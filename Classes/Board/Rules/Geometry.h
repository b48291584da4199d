#pragma once

namespace rules {

/// A place in design points, y up.
struct Vec2 {
    float x = 0;
    float y = 0;
};

float distance(Vec2 first, Vec2 second);

/// The lengths that the rules depend on, in design points of the running screen.
struct BoardMetrics {
    float windowWidth = 0;
    float windowHeight = 0;

    /// The left edge of a long row.
    float leftOffset = 0;
    float radius = 0;
    /// From the top of the window to the centres of the top row.
    int topMargin = 0;
    float diameter = 0;
    /// The page is lifted to keep the lowest row above this height.
    int bottomLine = 0;

    /// Where the centre of a shot turns round.
    float leftWall = 0;
    float rightWall = 0;
    /// A bubble whose centre is this near to the line of a shot is in its way.
    float collisionDistance = 0;
    /// A shot this near to its target cell takes it.
    int snapDistance = 0;
    /// From the top of the window: where a shot enters the top row, above what fire no longer burns, and where fire
    /// stops in an empty cell.
    float ceilingMargin = 0;
    int fireBurnMargin = 0;
    float fireLandMargin = 0;
    /// Points per second.
    float flightSpeed = 0;

    /// Where shots start.
    Vec2 pivot;
    int dotCount = 0;
    int dotSpacing = 0;
    /// The first dot of the guide line that looks for a landing.
    int firstProbe = 0;
    /// How many dots the short guide line looks ahead before it meets a wall.
    int straightStepLimit = 0;

    double rowPitch() const;
    /// How many rows fit between the top of the window and the bottom line.
    int visibleRows() const;
    /// How many of the lowest lines change after a shot, and are in reach of rockets, moles and flyers.
    int bandLines() const { return visibleRows() + 1; }
    bool isAtWall(float x) const { return x <= leftWall || x >= rightWall; }
    /// The mirror image of an x that is at or beyond a wall.
    float mirrorAtWall(float x) const { return 2 * (x <= leftWall ? leftWall : rightWall) - x; }
};

/// The centre of a cell on the page.
Vec2 calculateBubblePosition(int index, const BoardMetrics& metrics);

double radians(double degrees);

/// A straight line of flight.
struct FlightLine {
    /// `direction` is in degrees from straight up, clockwise.
    FlightLine(Vec2 through, float direction);

    /// Signed: positive for a point below the line.
    float distanceTo(Vec2 point) const;
    /// The side from which a bubble at `centre` is touched, in degrees counter-clockwise: 90 is from straight below.
    float contactAngle(Vec2 centre, float collisionDistance) const;

    Vec2 through;
    /// Degrees counter-clockwise from the x axis.
    float heading;
    /// Hugely negative, not infinite, for a line straight up.
    float flightSlope;
};

} // namespace rules
