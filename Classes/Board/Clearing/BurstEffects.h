#pragma once

#include "Board/BoardComponent.h"
#include "Board/Rules/Scoring.h"
#include "engine/core/Geometry.h"

/// What is seen and heard where a bubble bursts: its number, the combo badge, and the burst of its kind.
/// The effect is also the moment at which the bubble leaves the goal counter. It adds no points.
class BurstEffects : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// `order` staggers the sounds of bombs that go off together.
    void doPlayEffectAction(Bubble& bubble, int scoreBase, int order);
    void doParticleAction(Bubble& bubble) { doPlayEffectAction(bubble, rules::kGroupScoreBase, 0); }
    void doBombBubbleEffect(Bubble& bubble, int order) { doPlayEffectAction(bubble, rules::kGroupScoreBase, order); }
    void doHollowParticleAction(Bubble& bubble) { doPlayEffectAction(bubble, rules::kPassingScoreBase, 0); }

    /// A plain burst with its sound, at a point of the page.
    void doBubbleParticleAction(engine::Point onPage);
    /// The same over a bubble that stays with a new colour; a double-colour bubble loses its halves in it.
    void doRecolorAction(Bubble& bubble);

private:
    void showScore(const Bubble& bubble, int scoreBase, engine::Point position);
    void showComboBadge(engine::Point position);
    void playBurst(Bubble& bubble, int order, engine::Point position);
    void playRocketLine(const Bubble& rocket, engine::Point position);
};
