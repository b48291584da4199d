#pragma once

#include "Board/Rules/Geometry.h"
#include "engine/core/Geometry.h"

/// The z orders of the board's own children.
namespace BoardZ {
inline constexpr int kBehind = -1;
inline constexpr int kGround = 0;
inline constexpr int kShooter = 1;
inline constexpr int kFalling = 2;
inline constexpr int kFront = 3;
inline constexpr int kFlash = 4;
inline constexpr int kPraise = 5;
} // namespace BoardZ

/// The z orders on the page that holds the bubbles.
namespace PageZ {
inline constexpr int kBubble = 0;
inline constexpr int kRaisedBubble = 1;
inline constexpr int kEffect = 3;
inline constexpr int kMarker = 4;
} // namespace PageZ

/// For the running screen.
rules::BoardMetrics makeBoardMetrics();

/// From design points of a phone and of a tablet, where resNumber takes pixels.
float phoneOrTablet(float phone, float tablet);
bool isTabletScreen();

inline engine::Point toPoint(rules::Vec2 place) {
    return {place.x, place.y};
}
inline rules::Vec2 toVec2(engine::Point place) {
    return {place.x, place.y};
}
