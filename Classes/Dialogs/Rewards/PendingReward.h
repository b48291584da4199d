#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// A prize that the player has won but that is still on its way to the top bar. As a child of its dialog it sees to it
/// that the prize is credited and saved exactly once: on request, or else when the dialog leaves the stage or the app
/// goes to the background.
class PendingReward : public engine::Node {
public:
    static PendingReward* addTo(engine::Node* dialog, std::function<void()> credit);
    explicit PendingReward(std::function<void()> credit);

    void settle();
    void onExit() override;

private:
    std::function<void()> credit_;
};
