#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The finger, in design points of the world. There is one at a time.
struct Touch {
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

} // namespace engine
