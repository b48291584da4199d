#pragma once

class AlertInfoBase;

/// A scene that hosts the game's dialogs. Each dialog says what its item tags mean.
class AlertInfoDelegate {
public:
    virtual ~AlertInfoDelegate() = default;

    virtual void alertInfoDidClickedMenuItem(AlertInfoBase* alert, int tag) = 0;
    virtual void alertInfoDidDismiss(AlertInfoBase* alert) = 0;
    /// Dialogs switch the scene's back key off while they move.
    virtual void setLayerKeyPadEnabled(AlertInfoBase* alert, bool enabled) = 0;
    /// Asks for the tutorial page of a step.
    virtual void alertHelpLayerWithStep(AlertInfoBase* alert, int step) = 0;
};
