#pragma once

#include "Board/BoardComponent.h"
#include "engine/scene/Node.h"

namespace korvane {
class KRLabelSpriteFrame;
}

/// The shots left, and the number on the launcher that shows them. A level in time mode spends its seconds one by one
/// like shots.
class ShotCounter : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void initShotsLabel(int count);
    void update();

    int getBubbleTimeNumber() const { return bubbleTimeNumber_; }
    void setBubbleTimeNumber(int count) { bubbleTimeNumber_ = std::max(0, count); }
    /// Changes the count, and starts or stops the pulse for it.
    void add(int shots);
    /// Has the scene warn when exactly five are left.
    void warnIfLow();

    engine::Node& getShotsLabel() const;
    /// The number pulses red while one to five are left.
    void doNumberLabelAction();
    void stopNumberLabelAction();
    void doPlayOnOverAction();

private:
    engine::RefPtr<korvane::KRLabelSpriteFrame> shotsLabel_;
    int bubbleTimeNumber_ = 0;
    int shownNumber_ = 0;
};
