// What sets the ready bubble off in the shooter.

#include "Board/Bubble/Bubble.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/GameAnimationCache.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;
using namespace engine::actions;
using korvane::resInt;

namespace {

constexpr int kBehind = -1;

// Both particle methods walk this table, so a row added here is created, coloured, turned and
// detached along with the others.
constexpr std::pair<Attachment, GameParticle> kDirectParticles[] = {
    {Attachment::DirectParticle, GameParticle::Direct}, {Attachment::DirectSparks, GameParticle::DirectSparks}};

// The float divisors keep the fraction: a channel of 51 becomes 0.2, where 51 / 255 in integers
// would give 0.
Color4F toFloats(Color4 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace

// The sprite turns a full circle every six seconds, and a looping clip plays with it. Each is
// tested for null by itself, so that a missing one does not hold back the other.
void Bubble::doReadyLightAction() {
    const std::string frame = BubbleFrames::named("light_" + std::to_string(toInt(bubbleColor)));
    if (Sprite* glow = attachSprite(Attachment::ReadyLight, frame, kBehind)) {
        glow->setScale(1.3f);
        glow->runAction(repeatForever(rotateBy(6, -360)));
    }
    if (Node* light = attach(Attachment::ReadyArmature, createLoop("Shooter", "ReadyLight"), kBehind)) {
        light->setPosition(getContentCenter() + Point{resInt(2, 5), -resInt(66, 116)});
    }
}

void Bubble::stopReadyLightAction() {
    detach(Attachment::ReadyLight);
    detach(Attachment::ReadyArmature);
}

void Bubble::doDirectParticleAction(float angle) {
    for (const auto& [slot, particle] : kDirectParticles) {
        // A system already in its slot is reused, so a new angle or colour steers the one that is
        // running. Only an empty slot gets a new system.
        auto* sparks = getAttachment<ParticleSystem>(slot);
        if (!sparks) sparks = attach(slot, GameAnimationCache::sharedInstance()->createParticle(particle), kBehind);
        if (!sparks) continue;
        sparks->setStartColor(toFloats(BubbleFrames::getDirectStartColor(bubbleColor, bubbleProps)));
        sparks->setEndColor(toFloats(BubbleFrames::getDirectEndColor(bubbleColor, bubbleProps)));
        sparks->setRotation(angle);
    }
}

void Bubble::removeDirectParticleAction() {
    for (const auto& [slot, particle] : kDirectParticles) detach(slot);
}
