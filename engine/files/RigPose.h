#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/files/Rig.h"

// From a moment of an animation to the pictures that show it. The functions fill the caller's lists, so that a player
// allocates nothing from frame to frame.

namespace engine {

/// A part as it is drawn, with all that its parents hand down.
struct PlacedPart {
    /// From pixels of the art, counted from the part's pivot, to the rig's space.
    Affine toRig;
    /// Tint and opacity; the opacity of a hidden part is 0.
    Color4F color;
    /// An index into Rig::images, or -1.
    int image = -1;
};

void poseAtRest(const Rig& rig, Pose& pose);

/// `time` runs from 0 to the animation's length.
void poseAt(const Rig& rig, const Rig::Animation& animation, float time, Pose& pose);

/// Draws `pose` back towards `earlier`: a `progress` of 0 gives that, 1 leaves it alone.
void mixPoses(const Pose& earlier, float progress, Pose& pose);

/// In the order of the rig's parts; draw them in its drawOrder.
void placeParts(const Rig& rig, const Pose& pose, std::vector<PlacedPart>& placed);

} // namespace engine
