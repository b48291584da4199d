#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// The one way by which groups leave the board. It adds what no longer hangs to a set, takes the set off the grid, and
/// sorts it into what bursts, drops, goes off or stays. `acting` is the shot or the special bubble that caused it.
class Clearing : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// See rules::searchSameColor.
    BubbleSet searchSameColor(Bubble& origin);

    /// Clears a set whose members are marked isClear, and returns how many of them burst. An ice or half-matched
    /// member without the mark stays if it hangs.
    int dealComboTimes(Bubble& acting, BubbleSet cleared, bool isCombo);
    /// The same for a group of one colour, whose ice and matched halves stay if they hang.
    int clearMatch(Bubble& acting, const BubbleSet& group, bool isCombo);
    /// Marks one bubble and clears it, without a combo.
    int clearAlone(Bubble& bubble);
    /// Drops what hung from a cloud that has burst, and closes that like a landing.
    void dealCloudBombTimes(Bubble& cloud);

    /// Drops whatever no longer hangs. It is no clear: the combo and the energy meter stay as they are.
    void dropLoose(Bubble& acting);
    /// The same, with the test reaching no higher than it does for a clear of this bubble alone, which goes too if
    /// nothing holds it. What hangs from nothing further up stays.
    void dropLooseBelow(Bubble& bubble);

    // The two halves of dealComboTimes, which Combo::addComboTimes has to follow.

    /// Adds what drops to the set, and returns what hangs.
    engine::Vector<Bubble> findConnectBubbles(BubbleSet& cleared);
    /// Without `removesActing` that bubble stays although it is in the set.
    void removeBubbleFromLayerBubbles(Bubble& acting, bool removesActing, const BubbleSet& cleared,
                                      engine::Vector<Bubble> hanging);

private:
    /// Whether an earlier clear has taken it.
    bool hasLeft(const Bubble& bubble) const;
    void unregister(Bubble& bubble, bool isKept);
    /// Gives what a bubble gives when it is cleared rather than dropped.
    void collect(Bubble& bubble);
    void sort(Bubble& bubble, int& bombOrder);
};
