#pragma once

#include <string>

#include "Foundation/GameCodes.h"
#include "engine/scene/Node.h"

// The numbers that float up from bursts and barrels. Each is anchored at its centre.

/// The start of the names of the digits in a bubble's colour; red for a special kind.
std::string getScoreColorSpriteFrame(BubbleColor kind);

engine::Node* createScoreLabel(int points, BubbleColor kind);
/// With a comma before the last three digits.
engine::Node* createBarrelLabel(int points);
engine::Node* createComboLabel(int comboTimes);

struct FloatScales {
    float first;
    /// While it can be read.
    float held;
    float last;
};

/// Has a label grow, hold still, and rise away; then it is removed.
void floatAway(engine::Node& label, FloatScales scales);
