#pragma once

#include "Board/BoardComponent.h"

/// Counts the clears in a row. The combo raises the points of every bubble and brings the furballs.
class Combo : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    int getComboTimes() const { return comboTimes_; }
    /// The end of every clear: charges the energy meter and bursts what was sorted to burst.
    void addComboTimes(bool isCombo);
    /// Also sends one furball away.
    void resetComboTimes();
    /// Every point of the board goes through here.
    void addTotalScore(int points);

private:
    int comboTimes_ = 0;
};
