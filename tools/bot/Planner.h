#pragma once

#include "engine/core/Random.h"
#include "tools/bot/Sight.h"

namespace bot {

/// How well the bot plays. The defaults are an attentive player, for whom the campaign is tuned.
struct Skill {
    /// The standard deviation of its aim, in degrees; half as much again for each bounce.
    float aimError = 1.2f;
    /// How far it may misjudge a landing, as a share of what that is worth.
    float misjudgement = 0.3f;
    /// Takes the worst shot instead of the best.
    bool playsToLose = false;
};

struct Move {
    bool swaps = false;
    /// Degrees from straight up, clockwise, with the error of the hand already in it.
    float angle = 0;
};

/// Chooses shots, one at a time. It knows its own hand, and so prefers a wide target to a slightly richer narrow one.
class Planner {
public:
    Planner(const Skill& skill, long seed) : skill_(skill), random_(seed) {}

    /// `wait` is null when the bubbles cannot be swapped.
    Move choose(const Sight& sight, const BubbleModel& ready, const BubbleModel* wait);

private:
    struct Choice {
        float value;
        float angle;
        float error;
    };

    Choice bestAim(const Sight& sight, const BubbleModel& shot, const std::vector<Path>& paths);
    /// Roughly normal, with a standard deviation of 1.
    float deviate();

    Skill skill_;
    engine::Random random_;
};

} // namespace bot
