#pragma once

#include <string>

/// Counts from 0 up to a score: in big steps at first, and one by one at the end.
class ScoreCounter {
public:
    explicit ScoreCounter(int target = 0) : target_(target) {}

    bool isDone() const { return shown_ >= target_; }
    /// One frame; every second one takes a step. It never passes the target.
    void advance();

    int getShown() const { return shown_; }
    /// "999", "4,567".
    std::string getText() const;

private:
    int target_;
    int shown_ = 0;
    int frames_ = 0;
};
