#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// A double-colour bubble has to be matched once for each of its halves.
class DoubleColors : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Bursts the matched half.
    void doDoubleBubbleArmature(Bubble& bubble);

private:
    /// What is left is a plain bubble of the other colour.
    void doDouBombEnd(Bubble& bubble);
};
