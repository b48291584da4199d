/*
 * Turns a count of dropped bubbles into a praise level, and lifts that level when similar praise
 * keeps coming.
 */
#include "Board/Rules/Scoring.h"

namespace rules {

using enum PraiseLevel;

PraiseLevel praiseFor(int dropped, bool isBankShot) {
    static constexpr struct {
        PraiseLevel level;
        int straight;
        int banked;
    } kFewestDropped[] = {{Excellent, 40, 25}, {Great, 30, 18}, {Nice, 20, 12}, {Cool, 10, 8}};

    // The highest level comes first, so the first match wins: 18 dropped by a bank shot earn
    // Great, by a straight shot only Cool.
    for (const auto& [level, straight, banked] : kFewestDropped) {
        if (dropped >= (isBankShot ? banked : straight)) return level;
    }
    return None;
}

PraiseLevel PraiseStreak::raise(PraiseLevel earned) {
    constexpr int kStreak = 3;
    if (earned < Great) {
        if (++smallPraiseCount_ < kStreak) return earned;
        smallPraiseCount_ = 0;
        return Great;
    }
    smallPraiseCount_ = 0;
    // Small praise in between does not reset this count.
    if (earned == Great && ++greatPraiseCount_ < kStreak) return Great;
    greatPraiseCount_ = 0;
    return Excellent;
}

} // namespace rules
