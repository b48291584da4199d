#pragma once

#include "GameUtil/ScreenArt.h"
#include "engine/scene/Node.h"

/// The hand that shows a new player which button of a dialog goes on.
class FingerHint {
public:
    /// After a second it points at the button, unless the player is past the first levels. The button's menu lies at
    /// the panel's origin, and the panel does not outlive this on stage.
    void start(engine::Node* panel, const engine::Node* button);
    /// Removes the hand, or cancels the wait for it.
    void stop();

private:
    void waitFingerTimeCallBack(engine::Point buttonPosition);

    ScreenArt art_;
    engine::RefPtr<engine::Node> panel_;
    engine::RefPtr<engine::Node> finger_;
};
