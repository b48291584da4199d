#pragma once

#include <map>
#include <set>

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// After every shot a ring turns the six bubbles around its centre by one place. They keep their cells on the grid
/// while they move, and all change cells together at the end.
class Rings : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// A shot has been released: the rings are due to turn when it has landed.
    void armTurn();
    /// Calls off a turn that has not begun.
    void cancelTurn();
    void doAroundBubbleAction();
    /// Takes a bubble out of the turn, where it is.
    void letGo(Bubble& bubble);

    /// While a turn is due or running.
    bool getIsAroundNow() const { return phase_ != Phase::Idle; }
    /// The last turn has ended; a new one may be armed.
    bool getIsAroundActionOver() const { return phase_ != Phase::Turning; }
    /// Whether a bubble is on its way into this cell.
    bool isTarget(int cell) const { return aroundTempBubbles_.contains(cell); }

private:
    enum class Phase { Idle, Due, Turning };

    bool canTurn(const Bubble& centre) const;
    void planMoves(const Bubble& centre);
    /// Takes back every move into a cell whose bubble stays.
    void dropBlockedMoves();
    /// Notes which of its neighbours move with a centre.
    void addAroundBubbles(const Bubble& centre);
    void releaseAroundBubbles(int centre);
    /// The moves are over: every moving bubble takes the cell that it has reached.
    void fixAroundBubbleAllDrop();
    void aroundMoveCallBack(int centre, const std::set<const Bubble*>& lifted);
    /// A little after the moves, the turn is over: the topmost centre settles what it has moved.
    void waitToDoSomething(Bubble& centre);
    /// The next turn may be armed.
    void fixAroundKeyBubbleDrop();
    /// Drops what the turn has cut off, and repeats the end check.
    void checkAroundActionEnd(Bubble& centre);
    /// Once nothing is in flight, the shot is over.
    void aroundBubbleActionCallBack();

    Phase phase_ = Phase::Idle;
    /// The moving bubbles, by the cell that each is going to.
    engine::Map<int, Bubble> aroundTempBubbles_;
    /// The bubbles that move with each turning centre, by the centre's cell.
    std::map<int, engine::Vector<Bubble>> aroundBubbles_;
};
