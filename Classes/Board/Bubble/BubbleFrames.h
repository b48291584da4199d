#pragma once

#include <string>

#include "Board/Rules/BubbleModel.h"
#include "engine/core/Color.h"

/// The names of the frames that show bubbles, and the other tables of their look.
namespace BubbleFrames {

/// "BubbleLayer/<name>.png"
std::string named(const std::string& name);

/// On the board; red for a kind without a picture of its own.
std::string getSpriteFrameWithColor(BubbleColor kind);
/// As a falling body.
std::string getPhysicsFrameSpriteWithColor(BubbleColor kind);
/// For a bubble whose kind keeps changing: a random colour, or one more and one fewer.
std::string getSpriteFrameWithBubbleColor(BubbleColor kind);
std::string getSpriteFrameWithProps(BubbleProps props);
/// What a booster shows in place of its kind; empty for other props.
std::string getBoosterFrame(BubbleProps props);

std::string leftHalf(BubbleColor color);
std::string rightHalf(BubbleColor color);
/// Empty for a bubble that is neither open nor closed.
std::string face(BubbleOpenCloseStatus status);

/// One piece of a lock, for a code from 1 to kLastLockPiece.
struct LockPiece {
    std::string frame;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
};
LockPiece getLockPiece(int code);

/// The colours of the sparks along the aim.
struct DirectColors {
    engine::Color4 start;
    engine::Color4 end;
};
DirectColors getDirectColors(BubbleColor kind, BubbleProps props);

} // namespace BubbleFrames
