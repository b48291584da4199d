#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

class QuimbsMole;

/// A Quimbs bubble releases three moles, each of which sets off or clears what it lands on.
class Quimbs : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createQuimbsArmature(Bubble& quimbs);
    static void quimbsArmatureBomb(Bubble& quimbs);

    /// The bound Quimbs bubbles next to a cell.
    engine::Vector<Bubble> checkWhetherHitQuimbsBubble(int index) const;
    /// Bursts the Quimbs bubble in a cell, if it is still there.
    void doQuimbsBombAction(int index);
    /// Once for each of them.
    void quimbsBomb(Bubble& quimbs);

    /// The moles in the air.
    int getQuimbsBombNumber() const { return quimbsBombNumber_; }
    void addQuimbsBombNumber() { ++quimbsBombNumber_; }
    /// The last mole repeats the end check.
    void lessQuimbsBombNumber(Bubble& quimbs);

private:
    void doQuimbsFlyAction(Bubble& quimbs);
    void quimbsMoleBeginFly(Bubble& quimbs, const engine::Vector<QuimbsMole>& quimbsMoles);
    /// Draws a bubble that no mole is after yet, special ones first, and claims it with its group. Null without one.
    Bubble* claimTarget();
    void flyTo(QuimbsMole& mole, int cell, int number, Bubble& quimbs);
    void quimbsMoleEndFLy(QuimbsMole& mole, Bubble& quimbs);
    void quimbsSearchBubbleBomb(Bubble& target);
    void removeMole(QuimbsMole& mole, Bubble& quimbs);

    /// What the moles in the air are after. It goes on holding its neighbours until they arrive.
    BubbleSet claimed_;
    int quimbsBombNumber_ = 0;
};
