#pragma once

#include <cstddef>

/// The settings' number boxes: what a designer can type as a level's shots, seconds or star scores.
namespace editor {

/// Characters that a number box takes.
inline constexpr std::size_t kNumberBoxLength = 8;

constexpr int largestNumberOf(std::size_t digits) {
    return digits == 0 ? 0 : largestNumberOf(digits - 1) * 10 + 9;
}

/// The largest number that fits in a box, 99,999,999, and so the most shots or seconds that a level can be given.
inline constexpr int kMostBoxNumber = largestNumberOf(kNumberBoxLength);

} // namespace editor
