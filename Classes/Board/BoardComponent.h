#pragma once

class Bubble;
struct Board;

/// One concern of a Board. It lives as long as the board does, and reaches the other components through it.
/// Actions on the board's nodes may therefore capture a component.
class BoardComponent {
public:
    explicit BoardComponent(Board& board) : board_(board) {}
    BoardComponent(const BoardComponent&) = delete;
    BoardComponent& operator=(const BoardComponent&) = delete;

protected:
    Board& board_;
};
