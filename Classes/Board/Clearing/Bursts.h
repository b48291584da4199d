#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// The bubbles that a clear bursts where they are. They score at once, and then pop one after the other.
class Bursts : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void add(Bubble& bubble) { downBubbles_.add(bubble); }
    int size() const { return downBubbles_.size(); }

    /// Bursts all that have been added.
    void doBubbleClearAction();
    /// Bursts one bubble outside any group, at once.
    void doHollowBubbleClearAction(Bubble& bubble);

private:
    /// What the bubbles of one clear share.
    struct Volley {
        bool hasEnergy = false;
        bool hasBomb = false;
        bool hasPlayedIceSound = false;
        /// How many have popped before the next one.
        int order = 0;
    };

    void affectNeighbours(Bubble& bubble);
    /// For ice and halves, which lose a layer and stay. False for any other bubble.
    bool peel(Bubble& bubble, Volley& volley);
    void burst(Bubble& bubble, Volley& volley);
    void pop(Bubble& bubble, float wait, bool isHeard);

    BubbleSet downBubbles_;
};
