/*
 * Chooses the empty place beside a met bubble that a shot heads for, from the angle of contact and
 * the side it travels to. Angles run from 0 at the left through 90 below to 180 at the right. Each
 * range names a step to add to the met cell, and steps that would wrap into another row are
 * swapped for one downwards.
 */
#include "Board/Rules/LandingCell.h"

namespace rules {
namespace {

/// A bubble that has been met, and the choices around it. The two directions are not mirror images of each other.
struct Contact {
    const Grid& grid;
    int met;
    float angle;
    // Taken from met, which therefore has to be declared first.
    int column = getColumn(met);

    bool isIn(float from, float to) const { return angle >= from && angle < to; }
    bool isFree(int step) const { return !grid.at(met + step); }
    // The second choice is returned without a look at whether it is free.
    int firstIfFree(int first, int second) const { return isFree(first) ? first : second; }

    // From cell 0, a step of 10 would lead to the far end of the same row.
    int belowLeft() const { return column == kLongRowStart ? kDownRight : kDownLeft; }
    int left() const { return column == kShortRowStart ? kDownLeft : kLeft; }
    int rightIfFree() const { return column == kShortRowEnd ? kDownRight : firstIfFree(kRight, kDownRight); }

    int stepMovingRight() const {
        if (isIn(30, 90)) return belowLeft();
        if (isIn(-30, 30)) return column == kLongRowStart ? kDownRight : firstIfFree(left(), kDownLeft);
        // In the top row, the step up would give a negative cell.
        if (isIn(-90, -30)) return met + kUpLeft >= 0 && isFree(kUpLeft) ? kUpLeft : left();
        if (isIn(90, 150)) return column == kLongRowEnd ? kDownLeft : firstIfFree(kDownRight, kDownLeft);
        if (isIn(150, 180)) return rightIfFree();
        return 0;
    }

    int stepMovingLeft(bool hasTarget) const {
        if (isIn(30, 90)) return hasTarget ? firstIfFree(belowLeft(), kDownRight) : belowLeft();
        if (isIn(0, 30)) return firstIfFree(left(), kDownLeft);
        if (isIn(90, 150)) return column == kLongRowEnd ? kDownLeft : kDownRight;
        if (isIn(150, 210)) return rightIfFree();
        if (isIn(210, 270)) {
            if (column == kLongRowEnd) return kDownLeft;
            return firstIfFree(kUpRight, column == kShortRowEnd ? kDownRight : kRight);
        }
        return 0;
    }
};

} // namespace

// A shot straight up has a negative slope and so counts as moving left. Moving right, a bubble in
// cell 26 met at 60 degrees gives cell 36.
int dealWithTouchIndex(const Grid& grid, float slope, int met, float contactAngle, bool hasTarget) {
    const Contact contact{grid, met, contactAngle};
    return met + (slope > 0 ? contact.stepMovingRight() : contact.stepMovingLeft(hasTarget));
}

} // namespace rules
