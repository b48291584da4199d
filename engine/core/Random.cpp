/*
 * Passes a state held in each instance to the system's generator functions, so that separate
 * instances draw independent sequences.
 */
#include "engine/core/Random.h"

#include <cstdlib>

namespace engine {

Random& Random::shared() {
    static Random random;
    return random;
}

void Random::srand48(long value) {
    if (!pinned_) state_ = {0x330E, static_cast<unsigned short>(value), static_cast<unsigned short>(value >> 16)};
}

void Random::pinSeed(long value) {
    // Lifts an earlier pin, because srand48 would otherwise ignore the new value.
    pinned_ = false;
    srand48(value);
    pinned_ = true;
}

long Random::lrand48() {
    return nrand48(state_.data());
}

double Random::nextDouble() {
    return erand48(state_.data());
}

} // namespace engine
