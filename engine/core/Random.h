#pragma once

#include <array>

namespace engine {

/// The system's 48-bit random generator, with a state of its own.
class Random {
public:
    /// The source of everything that decides play. Decoration such as particles draws from a Random of its own, so
    /// that redrawing an effect does not change how a recorded run goes.
    static Random& shared();

    explicit Random(long value = 0) { srand48(value); }

    /// As the system's generator seeds: the value gives the high 32 bits of the state, 0x330E the low 16. Does
    /// nothing after pinSeed.
    void srand48(long value);
    /// Seeds for good: the run is repeatable although the game later seeds with the time.
    void pinSeed(long value);

    /// The system generator's next non-negative 31-bit value, from 0 to 2^31 - 1, drawn from this state.
    long lrand48();
    /// From 0 up to, but not including, 1.
    double nextDouble();

private:
    std::array<unsigned short, 3> state_{};
    bool pinned_ = false;
};

} // namespace engine
