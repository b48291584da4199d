#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// A paint bubble flies to the shooter when it bursts, and turns the ready bubble into a colour booster.
class Paint : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createPaintArmature(Bubble& paint);

    /// The first bound paint bubble next to a cell, or null.
    Bubble* checkWhetherHitPaintBubble(int index) const;
    /// Bursts it and removes it.
    void doPaintBubbleAction(Bubble& paint);
    /// The burst and the flight alone.
    void doPaintBubbleBombAction(Bubble& paint);

    /// While paint is on its way to the shooter.
    bool getIsPaintChanged() const { return splashesInFlight_ > 0; }

private:
    void doPaintBubbleArmature(engine::Point position);
    void flyToShooter(engine::Point from);
    static void showPaintFlyVisible(engine::Node& splash);

    int splashesInFlight_ = 0;
};
