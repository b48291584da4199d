#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Bombs, and the blasts of the energy and fire shots. Each blast closes the landing when it is over.
class Bombs : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void addBombSprites(Bubble& bomb);
    /// Its two lights turn while they are shown.
    static void showBubbleBombAnimaiton(Bubble& bomb, bool visible);
    static void reshowBombAnimation(Bubble& bomb);

    /// The first bound bomb next to a cell, or null.
    Bubble* checkWhetherHaveBombBubble(int index) const;
    /// Sets off every bomb next to a cell.
    void doBombBubbleAction(int index);
    /// Once for each bomb. `order` staggers the sounds.
    void doBubbleBomb(Bubble& bomb, int order);

    void doEnergyBubbleAction(Bubble& shot);
    void doFireBubbleAction(Bubble& shot);

private:
    /// The blast, once the bomb has burst.
    void doBombBubbleCallAction(Bubble& bomb);
};
