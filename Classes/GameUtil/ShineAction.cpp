/*
 * Lends the target the shared shine program while the action runs. start saves the target's own
 * program and size, update passes the progress on as the band's time, and stop gives the program
 * back, so it relies on start having run.
 */
#include "GameUtil/ShineAction.h"

#include "engine/scene/Node.h"

using namespace engine;

ShineAction* ShineAction::create(float duration, Color4 color1, Color4 color2, Color4 color3,
                                 GradientPositions positions) {
    return engine::create<ShineAction>(&ShineAction::initWithColors, duration, color1, color2, color3, positions);
}

bool ShineAction::initWithColors(float duration, Color4 color1, Color4 color2, Color4 color3,
                                 GradientPositions positions) {
    setDuration(duration);
    color1_ = color1;
    color2_ = color2;
    color3_ = color3;
    positions_ = positions;
    return true;
}

ShineAction* ShineAction::copy() const {
    return create(getDuration(), color1_, color2_, color3_, positions_);
}

void ShineAction::start(Node* target) {
    Action::start(target);
    // Only the first start saves it, since a second one could find the shine program here. The
    // optional tells a saved null from nothing saved.
    if (!savedProgram_) savedProgram_ = target->getShaderProgram();
    size_ = target->getContentSize();
    target->setShaderProgram(ShaderEffects::programForKey(ShaderEffects::kShine));
    update(0);
}

void ShineAction::update(float progress) {
    // With a height of 40 the band runs from (0, 40) to (40, 0), a 45 degree diagonal whatever the
    // width.
    ShaderEffects::setShine(size_.width, {0, size_.height}, {size_.height, 0}, color1_, color2_, color3_, positions_,
                            progress);
}

void ShineAction::stop() {
    if (Node* target = getTarget()) target->setShaderProgram(*savedProgram_);
    Action::stop();
}
