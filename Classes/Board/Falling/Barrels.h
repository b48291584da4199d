#pragma once

#include <array>

#include "Board/BoardComponent.h"
#include "engine/scene/Node.h"

class BodySprite;

/// The five barrels along the bottom of the screen, worth more towards the middle.
class Barrels : public BoardComponent {
public:
    static constexpr int kCount = 5;

    using BoardComponent::BoardComponent;

    void initScoreBarrels();
    /// Puts their front before the falling bubbles.
    void raiseFront();

    /// The value of the barrel under a point; between two barrels, the least.
    static int getScoreBarrelWithPosition(engine::Point position);
    /// Scores a body that has fallen in.
    void doBubbleScoreAction(const BodySprite& body);

private:
    engine::Node* getSpriteWithPosition(engine::Point position);
    /// Left to right.
    engine::RefPtr<engine::Node>& lightSprite(int barrel);
    void showPoints(int points, float x);
    void doBubbleParticle(float x);
    void playInScoreEffect();

    engine::RefPtr<engine::Node> firstLightSprite_;
    engine::RefPtr<engine::Node> secondLightSprite_;
    engine::RefPtr<engine::Node> thirdLightSprite_;
    engine::RefPtr<engine::Node> fourthLightSprite_;
    engine::RefPtr<engine::Node> fifthLightSprite_;
    engine::RefPtr<engine::Node> scoreBarrelFront_;
    double lastSoundTime_ = 0;
};
