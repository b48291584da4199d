/*
 * Keeps the finger's last place and the times of its latest events, from which a view can work out
 * a speed.
 */
#include "KRKit/KRSupport/KRDrag.h"

#include "engine/core/Clock.h"

using namespace engine;

namespace korvane {

void KRDrag::begin(Point location) {
    dragging = false;
    lastLocation_ = location;
    previousEventTime_ = Clock::now();
    lastMoveTime_.reset();
}

void KRDrag::moveTo(Point location) {
    distance = location - lastLocation_;
    lastLocation_ = location;
    // The first move is timed from begin(), a later one from the move before it.
    if (lastMoveTime_) previousEventTime_ = *lastMoveTime_;
    lastMoveTime_ = Clock::now();
}

float KRDrag::secondsOfLastMove() const {
    return lastMoveTime_ ? static_cast<float>(Clock::now() - previousEventTime_) : 1;
}

} // namespace korvane
