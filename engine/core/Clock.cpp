/*
 * Answers with the installed source's reading if there is one, and otherwise with the system's
 * clock in fractional seconds.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

std::function<double()> clockSource;

} // namespace

double Clock::now() {
    if (clockSource) return clockSource();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::setSource(std::function<double()> source) {
    clockSource = std::move(source);
}

} // namespace engine
