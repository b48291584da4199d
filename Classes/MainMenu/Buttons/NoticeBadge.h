#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// Puts the red "1" that says "something waits here" on a button, or takes it off. A button never gets two.
void setNoticeBadge(engine::Node* button, bool shown, engine::Point position, float digitShift);
