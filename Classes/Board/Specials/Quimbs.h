#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// A Quimbs bubble releases three moles, each of which sets off or clears what it lands on.
class Quimbs : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createQuimbsArmature(Bubble& quimbs);

    /// The bound Quimbs bubbles next to a cell.
    engine::Vector<Bubble> checkWhetherHitQuimbsBubble(int index) const;
    /// Once for each of them.
    void quimbsBomb(Bubble& quimbs);

    /// The moles in the air.
    int getQuimbsBombNumber() const { return quimbsBombNumber_; }

private:
    int quimbsBombNumber_ = 0;
};
