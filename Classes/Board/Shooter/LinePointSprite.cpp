/*
 * Moves one dot of the guide line along the arrow and folds it back at the walls. running_ holds
 * the unfolded place in the arrow's coordinates, and place derives the visible one from it, so the
 * mirroring never feeds back into the movement.
 */
#include "Board/Shooter/LinePointSprite.h"

#include <cmath>

#include "Board/BoardLayout.h"

using namespace engine;

LinePointSprite::LinePointSprite(const rules::BoardMetrics& metrics, Point home)
    : metrics_(metrics), home_(home), speed_(phoneOrTablet(80, 100)) {
    // Sets the position directly instead of through place, which needs a parent that a new dot
    // does not have yet.
    resetLinePointSprite();
}

void LinePointSprite::setDisablePoint(std::optional<Point> point) {
    disablePoint_ = point;
    place();
}

void LinePointSprite::setDirection(float direction) {
    direction_ = direction;
    place();
}

void LinePointSprite::resetLinePointSprite() {
    running_ = home_;
    direction_ = 0;
    disablePoint_.reset();
    setPosition(home_);
    setVisible(true);
}

void LinePointSprite::update(float dt) {
    const float column = endPoint_.y - beginPoint_.y;
    if (direction_ == 0 || column <= 0) return;
    // The remainder wraps the dot round: in a column of 100, a dot at 95 that moves 8 lands at 3.
    running_.y = beginPoint_.y + std::fmod(running_.y - beginPoint_.y + dt * speed_, column);
    place();
}

void LinePointSprite::place() {
    const Node& arrow = *getParent();
    Point onScreen = arrow.convertToWorldSpace(running_);
    // The walls are known in screen coordinates, hence the conversion there and back.
    if (metrics_.isAtWall(onScreen.x)) onScreen.x = metrics_.mirrorAtWall(onScreen.x);
    setPosition(arrow.convertToNodeSpace(onScreen));
    setVisible(!disablePoint_ || onScreen.y < arrow.convertToWorldSpace(*disablePoint_).y);
}
