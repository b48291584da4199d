/*
 * Raises the shown score on every second frame, in steps that shrink near the target.
 */
#include "LevelPlay/Dialogs/ScoreCounter.h"

#include <algorithm>

#include "engine/core/Log.h"

void ScoreCounter::advance() {
    if (isDone() || ++frames_ % 2 != 0) return;
    const int left = target_ - shown_;
    if (left >= 100) {
        shown_ += target_ / 100;
    } else if (left >= 10) {
        // At most 9, so it cannot overshoot. 4,567 climbs by 45, then 6, then 1.
        shown_ += std::max(target_ % 100 / 10, 1);
    } else {
        ++shown_;
    }
}

std::string ScoreCounter::getText() const {
    return shown_ < 1000 ? std::to_string(shown_) : engine::format("%d,%03d", shown_ / 1000, shown_ % 1000);
}
