#pragma once

#include <string>

#include "engine/core/Geometry.h"

/// The screen that the art is drawn for.
inline constexpr engine::Size kDefaultFrameSize{768, 1280};

/// Reads the value of --size, such as "768x1280". Throws unless it is a portrait size that can be drawn.
engine::Size parseFrameSize(const std::string& text);
