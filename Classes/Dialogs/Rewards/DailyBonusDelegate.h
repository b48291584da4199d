#pragma once

#include "Foundation/Alert/AlertInfoDelegate.h"

/// The scene under the daily bonus.
class DailyBonusDelegate : public AlertInfoDelegate {
public:
    /// Lives were credited, and the top bar should show them.
    virtual void doActionForBuyLives() = 0;
};
