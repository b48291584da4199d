#pragma once

#include <functional>

#include "Board/Bubble/Bubble.h"

/// The small dragon on a flying bubble: a still picture, which gives way to a skeleton while it moves.
namespace FlyDragon {

void addFlyMark(Bubble& bubble);
void doSkarnelStaticAnimation(Bubble& bubble);
void doSkarnelBubbleFlyAnimation(Bubble& bubble);
/// Plays one of its idle animations. It never calls back when the skeleton is missing.
void doSkarnelWaitAnimation(Bubble& bubble, std::function<void()> onEnd);
/// A dragon that has left its bubble flies away over the layer from a point of the screen.
void doClearFlyBubbleAnimation(engine::Node& layer, engine::Point from);

} // namespace FlyDragon
