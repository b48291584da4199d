#pragma once

#include <array>

namespace engine {

/// The system's 48-bit random generator, with a state of its own.
class Random {
public:
    /// The source of everything that decides play. Decoration such as particles draws from a Random of its own, so
    /// that redrawing an effect does not change how a recorded run goes.
    static Random& shared();

    explicit Random(long value = 0) { seed(value); }

    /// Does nothing after pinSeed.
    void seed(long value);
    /// Seeds for good: the run is repeatable although the game later seeds with the time.
    void pinSeed(long value);

    /// From 0 to 2^31 - 1.
    int nextInt();
    /// From 0 up to, but not including, 1.
    double nextDouble();

private:
    std::array<unsigned short, 3> state_{};
    bool pinned_ = false;
};

} // namespace engine
