#pragma once

#include "KRKit/Resolution/ResValue.h"

/// The editing screen is laid out once, in pixels of a 768 x 1280 phone, and scaled as a whole to fit other shapes.
namespace editor {

inline constexpr engine::Size kDeskSize{768, 1280};
/// The grid is seen between these heights; the controls lie below it and the palette above.
inline constexpr float kGridBottom = 318;
inline constexpr float kGridTop = 948;

/// From those pixels to design points: a length, a point or a size.
template <class Pixels>
Pixels px(Pixels pixels) {
    return pixels * korvane::resNumber({{korvane::kResPhone, 1}});
}

} // namespace editor
