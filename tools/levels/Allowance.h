#pragma once

#include <utility>
#include <vector>

/// The fewest shots that the wanted share of games won in, given how many each needed with shots to spare (more than
/// `most` for one that was lost); within `fewest` and `most`.
int firstAllowance(std::vector<int> needed, double target, int fewest, int most);

/// Looks for the allowance of shots whose share of wins is nearest the aim. Every allowance is played on the same
/// games, so that a step shows what the shots change and not the luck of a new sample: a game with fewer shots plays
/// the same until they run out, and the share of wins never falls as the allowance grows. Once allowances on either
/// side of the aim are known, it halves the gap between them, and of two a shot apart keeps the nearer.
class AllowanceSearch {
public:
    /// Closer to the aim than this, an allowance is kept at once.
    static constexpr double kTolerance = 0.05;

    AllowanceSearch(double target, int first, int fewest, int most);

    /// The allowance to play next, or the one kept.
    int allowance() const { return current_; }
    bool isSettled() const { return isSettled_; }
    /// The share of wins that allowance() gave.
    void heard(double rate);
    /// Settles on the allowance played so far whose share was nearest the aim, as when the rounds run out.
    void keepNearest();

private:
    double target_;
    int current_;
    int fewest_;
    int most_;
    bool isSettled_ = false;
    /// The last move, signed.
    int step_ = 0;
    /// Each allowance played and its share, in the order played.
    std::vector<std::pair<int, double>> played_;
};
