#pragma once

#include <algorithm>

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Clouds hold bubbles up as the ceiling does, until they are hit or nothing touches them any more.
class Clouds : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createCloudArmature(Bubble& cloud);

    /// Bursts the open clouds next to a cell, and tells whether there were any.
    bool checkWhetherHaveCloudBubble(int index);
    /// Once for each cloud.
    void doCloudBubbleBombAction(Bubble& cloud);
    /// Drops what hung from it, and removes it.
    void cloudBubbleBombCallBack(Bubble& cloud);
    void dealEndHaveNakedCoudBubble();

    /// The bursts that are running.
    int getCloudBombCout() const { return cloudBombCout_; }
    void addCloudBombCount() { ++cloudBombCout_; }
    void lessCoundBombCount() { cloudBombCout_ = std::max(0, cloudBombCout_ - 1); }

private:
    /// Whether nothing but clouds touches it, or any cloud that it touches.
    bool checkWhetherNakedCloudBubble(Bubble& cloud) const;
    /// The walk through touching clouds; `checked` holds those it has been to.
    bool checkCloudConnectBubble(int index, engine::Vector<Bubble>& checked) const;

    int cloudBombCout_ = 0;
};
