/*
 * Adds up the steps of time and hands them to update as progress.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
}

bool Action::advance(float dt) {
    elapsed_ += dt;
    const bool finished = elapsed_ + kTimeTolerance >= duration_;
    // An action without duration is already finished on its first step, so there is no division by
    // zero.
    update(finished ? 1 : static_cast<float>(elapsed_ / duration_));
    return finished;
}

} // namespace engine
