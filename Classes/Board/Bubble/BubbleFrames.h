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

/// The picture of a lock piece, and how it lies on its bubble. The name is empty for a code that is no lock piece.
std::string getSpriteFrameNameWithIndex(int lockCode);
float getRotationAngleWithIndex(int lockCode);
bool getFlipFlagXWithIndex(int lockCode);
bool getFlipFlagYWithIndex(int lockCode);

/// Those four together.
struct LockPiece {
    std::string frame;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
};
LockPiece getLockPiece(int lockCode);

/// The colours of the sparks along the aim.
engine::Color4 getDirectStartColor(BubbleColor kind, BubbleProps props);
engine::Color4 getDirectEndColor(BubbleColor kind, BubbleProps props);

} // namespace BubbleFrames
