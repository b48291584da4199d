#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// Left and right mean the same in every script.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

/// How a system-font text is set. Lengths are points.
struct TextStyle {
    /// Any face name; it picks one of the free fonts that the game comes with.
    std::string fontName;
    float fontSize = 12;
    /// The text wraps at the width. A side of 0 is as long as the text needs.
    Size dimensions;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

} // namespace engine
