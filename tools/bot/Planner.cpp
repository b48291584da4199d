/*
 * Picks a shot by following every whole-degree aim, judging where each path ends and averaging
 * those values over the spread of the hand. choose() follows the aims once and lets bestAim()
 * judge the ready bubble, and sometimes the waiting one, on the same paths. A path's place in the
 * vector is its aim plus kWidestAim, which the later lookups rely on. Judging and the final angle
 * share random_, so the order of the draws matters for a given seed.
 */
#include "tools/bot/Planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "tools/bot/Forecast.h"

namespace bot {
namespace {

/// Aims are tried a degree apart, this far to either side.
constexpr int kWidestAim = 72;
constexpr float kCostOfSwap = 0.2f;
constexpr float kCostOfBounce = 0.15f;

std::vector<Path> followEveryAim(const Sight& sight, const BubbleModel& shot) {
    std::vector<Path> paths;
    for (int angle = -kWidestAim; angle <= kWidestAim; ++angle) {
        paths.push_back(sight.follow(static_cast<float>(angle), shot.has(BubbleProps::Fire)));
    }
    return paths;
}

/// The mean of the values that a hand with this error reaches when it wants the one at `aim`.
float expectedValue(const std::vector<float>& values, int aim, float error) {
    // The floor keeps an error of 0 from dividing by zero. At 0.5, reach is 1 and each neighbour
    // weighs exp(-2), about 0.14 against 1.
    const float spread = std::max(error, 0.5f);
    const int reach = static_cast<int>(std::ceil(2 * spread));
    float sum = 0;
    float weights = 0;
    for (int off = -reach; off <= reach; ++off) {
        const float weight = std::exp(-0.5f * off * off / (spread * spread));
        sum += weight * values[std::clamp(aim + off, 0, 2 * kWidestAim)];
        weights += weight;
    }
    return sum / weights;
}

} // namespace

Move Planner::choose(const Sight& sight, const BubbleModel& ready, const BubbleModel* wait) {
    const std::vector<Path> paths = followEveryAim(sight, ready);
    Choice choice = bestAim(sight, ready, paths);
    bool swaps = false;
    // The paths were followed for the ready bubble, so a waiting Fire bubble, which flies through
    // others, cannot be judged on them.
    if (wait && ready.has(BubbleProps::None) && !wait->has(BubbleProps::Fire)) {
        const Choice other = bestAim(sight, *wait, paths);
        swaps = other.value > choice.value + kCostOfSwap;
        if (swaps) choice = other;
    }
    return {swaps, std::clamp<float>(choice.angle + choice.error * deviate(), -kWidestAim, kWidestAim)};
}

Planner::Choice Planner::bestAim(const Sight& sight, const BubbleModel& shot, const std::vector<Path>& paths) {
    std::map<std::pair<int, std::vector<int>>, float> judged;
    std::vector<float> values;
    for (const Path& path : paths) {
        // Aims that land alike share one judgement, and so one misjudgement. Bounces are not in
        // the key, so their cost is taken off per path below.
        const auto [entry, isNew] = judged.try_emplace({path.cell, path.passed});
        if (isNew) entry->second = forecast(sight, shot, path) * std::exp(skill_.misjudgement * deviate());
        values.push_back((skill_.playsToLose ? -entry->second : entry->second) - kCostOfBounce * path.bounces);
    }

    Choice best{std::numeric_limits<float>::lowest(), 0, 0};
    for (int aim = 0; aim < std::ssize(paths); ++aim) {
        const float error = skill_.aimError * (1 + 0.5f * paths[aim].bounces);
        const float value = expectedValue(values, aim, error);
        if (value > best.value) best = {value, static_cast<float>(aim - kWidestAim), error};
    }
    return best;
}

float Planner::deviate() {
    double sum = 0;
    // Each term is uniform from -1 to 1 with a variance of 1/3, so three add up to a variance of 1
    // and stay within 3 of zero.
    for (int draw = 0; draw < 3; ++draw) sum += 2 * random_.nextDouble() - 1;
    return static_cast<float>(sum);
}

} // namespace bot
