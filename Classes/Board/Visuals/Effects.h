#pragma once

#include <string>

#include "Foundation/Sound/GameSound.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"

// How the board puts things on screen. All of it gives null when the art is missing, so a rule must never wait on an
// action of an effect: use Board::runLater, or an action of the bubble.

/// Places a node and adds it. Null passes through.
template <class T>
T* addAt(engine::Node& parent, T* node, engine::Point position, int zOrder) {
    if (!node) return nullptr;
    node->setPosition(position);
    parent.addChild(node, zOrder);
    return node;
}

engine::Sprite* addSprite(engine::Node& parent, const std::string& frameName, engine::Point position, int zOrder);

/// Removes a node that is kept in a member, if there is one, and forgets it.
template <class T>
void discard(engine::RefPtr<T>& kept) {
    const engine::RefPtr<T> node = std::move(kept);
    if (node) node->removeFromParent();
}

/// Shows the frames "BubbleLayer/<name>1.png" to "<name><count>.png" over and over.
engine::Action* frameLoop(const std::string& name, int count, float delay);
/// A sprite that does so.
engine::Sprite* createFrameLoop(const std::string& name, int count, float delay);
/// Has a node, if there is one, turn for ever: one turn in this many seconds, clockwise unless they are negative.
void spin(engine::Node* node, float seconds);

/// Loads the armature's file when need be.
engine::Armature* createArmature(const std::string& name);
engine::Armature* createLoop(const std::string& armature, const std::string& animation);

/// An animation that plays once, and how long its armature stays.
struct Clip {
    const char* armature;
    const char* animation;
    float seconds;
};

engine::Armature* playClip(const Clip& clip, engine::Node& parent, engine::Point position, int zOrder);
