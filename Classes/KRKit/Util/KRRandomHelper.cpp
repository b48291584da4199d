/*
 * Scales and shifts raw draws from the shared source into the range asked for. The range and
 * single-bound forms reduce to the two Between methods, which sort their bounds first.
 */
#include "KRKit/Util/KRRandomHelper.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace korvane {

void KRRandomHelper::initialize() {
    static bool seeded = false;
    if (!std::exchange(seeded, true)) engine::Random::shared().srand48(static_cast<long>(engine::Clock::now()));
}

float KRRandomHelper::random0_1() {
    initialize();
    // A draw has 31 bits, so this divides by 2 to the 31st. The largest, 2147483647, rounds up to
    // that power as a float, which gives exactly 1.
    return static_cast<float>(engine::Random::shared().lrand48()) * 0x1p-31f;
}

bool KRRandomHelper::randomBool() {
    return random0_1() >= 0.5f;
}

float KRRandomHelper::randomPercent() {
    return random0_1() * 100;
}

int KRRandomHelper::randomIntBetween(int first, int second) {
    initialize();
    // The wider type keeps the span from overflowing when the bounds lie far apart. For 5 and 2,
    // low is 2 and span is 3, so the result is 2, 3 or 4.
    const long long low = std::min(first, second);
    const long long span = std::max(first, second) - low;
    return static_cast<int>(span == 0 ? low : low + engine::Random::shared().lrand48() % span);
}

int KRRandomHelper::randomIntRange(int middle, int reach) {
    // The upper end is left out: a middle of 10 and a reach of 3 give 7 to 12.
    return randomIntBetween(middle - reach, middle + reach);
}

int KRRandomHelper::randomInt(int n) {
    return randomIntBetween(0, n);
}

float KRRandomHelper::randomFloatBetween(float first, float second) {
    initialize();
    const float low = std::min(first, second);
    const float span = std::max(first, second) - low;
    return span == 0 ? low : low + random0_1() * span;
}

float KRRandomHelper::randomFloatRange(float middle, float reach) {
    return randomFloatBetween(middle - reach, middle + reach);
}

float KRRandomHelper::randomFloat(float bound) {
    return randomFloatBetween(0, bound);
}

} // namespace korvane
