#pragma once

#include "engine/render/ColorLayer.h"

/// The shade that a tutorial lays over a part of the level's screen. A node has at most one of each tag.
namespace help_shadow {

inline constexpr int kOverNode = 7200;
inline constexpr int kOverWindow = 7201;

inline void add(engine::Node& node, engine::Size size, int tag = kOverNode) {
    if (!node.getChildByTag(tag)) node.addChild(engine::ColorLayer::create({0, 0, 0, 120}, size), 1, tag);
}

inline void remove(engine::Node& node, int tag = kOverNode) {
    if (engine::Node* shadow = node.getChildByTag(tag)) shadow->removeFromParent();
}

} // namespace help_shadow
