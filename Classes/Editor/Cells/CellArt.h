#pragma once

#include <array>
#include <string>

#include "Foundation/GameCodes.h"
#include "engine/render/Sprite.h"

/// The still pictures of bubbles that the editor's cells and its palette share.
namespace CellArt {

/// Two kinds that a level file may hold, but that the board does not play and the palette does not offer.
inline constexpr auto kLimitFog = static_cast<BubbleColor>(21);
inline constexpr auto kDrum = static_cast<BubbleColor>(22);

inline constexpr float kPressedScale = 0.85f;
/// In pixels of the large phone.
inline constexpr float kBubbleSize = 70;

std::string getSpriteFrameWithColor(BubbleColor kind);

/// The kind's frame with the pieces that belong on it; a rocket's turn comes apart, from addRocketSprite.
engine::Sprite* createImage(BubbleColor kind);
/// Puts the rocket's centre, turned its way, and its arrow on a picture of it, and returns them.
std::array<engine::Sprite*, 2> addRocketSprite(engine::Sprite* image, BubbleColor kind);
/// Null for props that are no cover.
engine::Sprite* createCover(BubbleProps cover);
/// Gives a sprite the frame and the flips of a lock piece. Returns the angle at which it has to be shown.
float showLockPiece(engine::Sprite& sprite, int code);

} // namespace CellArt
