#include "Board/Shooter/LinePointSprite.h"

#include <cmath>

#include "Board/BoardLayout.h"

using namespace engine;

LinePointSprite::LinePointSprite(const rules::BoardMetrics& metrics, Point home)
    : metrics_(metrics), home_(home), speed_(phoneOrTablet(80, 100)) {
    resetLinePointSprite();
}

void LinePointSprite::follow(float direction, std::optional<float> stopHeight) {
    direction_ = direction;
    stopHeight_ = stopHeight;
    place();
}

void LinePointSprite::resetLinePointSprite() {
    running_ = home_;
    direction_ = 0;
    stopHeight_.reset();
    setPosition(home_);
    setVisible(true);
}

void LinePointSprite::update(float dt) {
    if (direction_ == 0) return;
    running_.y = std::fmod(running_.y + dt * speed_, static_cast<float>(metrics_.dotSpacing * metrics_.dotCount));
    place();
}

void LinePointSprite::place() {
    const Node& arrow = *getParent();
    Point onScreen = arrow.convertToWorldSpace(running_);
    if (metrics_.isAtWall(onScreen.x)) onScreen.x = metrics_.mirrorAtWall(onScreen.x);
    setPosition(arrow.convertToNodeSpace(onScreen));
    setVisible(!stopHeight_ || onScreen.y < *stopHeight_);
}
