#pragma once

#include "Foundation/GameCodes.h"

/// The level scene as the booster bar sees it.
class BoosterInLayerDelegate {
public:
    virtual ~BoosterInLayerDelegate() = default;

    virtual void buyBooster(BoostType boost) = 0;
    /// Arms the booster on the ready bubble, or takes it off again.
    virtual void clickBooster(BoostType boost) = 0;
    /// Whether the shooter's bubbles leave room for this booster.
    virtual bool checkEnableWithBoosterID(BoostType boost) const = 0;
    /// False while the energy bubble has its turn.
    virtual bool checkWhetherCanClickBooster() const = 0;
    virtual void pauseAlertShow() = 0;
};
