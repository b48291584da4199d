#pragma once

#include <functional>

namespace engine {

/// The wall clock that all of the game reads, so that the driver and tests can set it.
class Clock {
public:
    /// Seconds since 1970.
    static double now();
    /// An empty source restores the system's clock.
    static void setSource(std::function<double()> source);
};

} // namespace engine
