#pragma once

#include "Board/BoardComponent.h"
#include "Board/Visuals/EnergySlotSprite.h"

/// The energy meter of the full-energy booster: every clear charges it, and when full it gives an energy shot.
class Energy : public BoardComponent, private EnergySlotDelegate {
public:
    using BoardComponent::BoardComponent;

    /// Brings the meter in, full.
    void startFull();
    void showEnergyLayer(bool show);
    void removeEnergySprite();
    /// Both do nothing without a meter.
    void addEnergyBar();
    void lessEnergyBar();
    /// Drops the energy bubble onto the ready bubble, and then lets play go on.
    void doFullEnergyAction();

    bool getIsEnergyFull() const { return isEnergyFull_; }
    /// The meter is in play: the level began with the full-energy booster.
    bool isEnergyMeterOn() const { return isEnergyMeterOn_; }

private:
    void fullEnergyCall() override { isEnergyFull_ = true; }
    void energyActionCallBack();
    void unlockShooter();

    engine::RefPtr<EnergySlotSprite> energySprite_;
    bool isEnergyMeterOn_ = false;
    bool isEnergyFull_ = false;
    bool isDropping_ = false;
};
