#pragma once

#include "Foundation/Alert/AlertInfoDelegate.h"

/// What the dialogs of a level need of their scene, beyond a hearing for their codes.
class LevelAlertDelegate : public AlertInfoDelegate {
public:
    virtual int getCurrentLevel() const = 0;
    virtual int getStarNumber() const = 0;
    /// Whether leaving now costs the life.
    virtual bool whetherDecuteHeart() const = 0;
    /// Whether the coin shop is open.
    virtual bool whetherHaveBuyCoin() const = 0;

    /// True opens the quit dialog; false brings the pause dialog back.
    virtual void showExitAlert(bool show) = 0;
    virtual void showSettingAlert() = 0;
    /// Comes before a dialog leaves for the map.
    virtual void releaseResources() = 0;
};
