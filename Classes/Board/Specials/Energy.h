#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// The energy meter of the full-energy booster: every clear charges it, and when full it gives an energy shot.
class Energy : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Both do nothing without a meter.
    void addEnergyBar();
    void lessEnergyBar();
    /// Drops the energy bubble onto the ready bubble, and then lets play go on.
    void doFullEnergyAction();
    void removeEnergySprite();

    bool getIsEnergyFull() const { return isEnergyFull_; }

private:
    bool isEnergyFull_ = false;
};
