#include "tools/levels/Allowance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int firstAllowance(std::vector<int> needed, double target, int fewest, int most) {
    if (needed.empty()) return most;
    std::ranges::sort(needed);
    const auto wins = static_cast<std::size_t>(std::max(1.0, std::ceil(target * static_cast<double>(needed.size()))));
    return std::clamp(needed[std::min(wins, needed.size()) - 1], fewest, most);
}

AllowanceSearch::AllowanceSearch(double target, int first, int fewest, int most)
    : target_(target), current_(std::clamp(first, fewest, most)), fewest_(fewest), most_(most) {}

void AllowanceSearch::heard(double rate) {
    if (isSettled_) return;
    played_.emplace_back(current_, rate);
    if (std::abs(rate - target_) <= kTolerance) {
        isSettled_ = true;
        return;
    }
    // The closest allowances played on either side of the aim bound the next one.
    int below = fewest_ - 1;
    int above = most_ + 1;
    for (const auto& [shots, share] : played_) {
        if (share < target_) below = std::max(below, shots);
        if (share > target_) above = std::min(above, shots);
    }
    if (above - below <= 1) {
        keepNearest();
        return;
    }
    if (below >= fewest_ && above <= most_) {
        current_ = (below + above) / 2;
        return;
    }
    // With the aim on one side only, a step that doubles while it goes the same way.
    const int direction = rate < target_ ? 1 : -1;
    const int guess = std::max(1, static_cast<int>(std::lround(current_ * std::abs(rate - target_) / 2)));
    step_ = direction * step_ > 0 ? 2 * step_ : direction * guess;
    current_ = std::clamp(current_ + step_, below + 1, above - 1);
}

void AllowanceSearch::keepNearest() {
    isSettled_ = true;
    if (played_.empty()) return;
    // Of equals, the last played, which went furthest towards the aim.
    auto nearest = played_.begin();
    for (auto it = played_.begin(); it != played_.end(); ++it) {
        if (std::abs(it->second - target_) <= std::abs(nearest->second - target_)) nearest = it;
    }
    current_ = nearest->first;
}
