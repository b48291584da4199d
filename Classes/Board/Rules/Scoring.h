#pragma once

namespace rules {

/// What a bubble earns by bursting.
constexpr int burstPoints(int comboTimes) {
    return comboTimes * 5 + 10;
}

/// What a falling bubble is worth before furballs and barrel.
constexpr int fallPoints(int comboTimes) {
    return comboTimes * 5 + 5;
}

/// The number shown over a burst is one of these bases, raised from the second clear of a combo on.
inline constexpr int kGroupScoreBase = 15;
inline constexpr int kPassingScoreBase = 10;

constexpr int withComboBonus(int base, int comboTimes) {
    return comboTimes < 1 ? base : base + (comboTimes - 1) * 5;
}

enum class PraiseLevel { None = 0, Cool = 6, Nice = 10, Great = 15, Excellent = 20 };

/// A bank shot needs fewer dropped bubbles for the same praise.
PraiseLevel praiseFor(int dropped, bool isBankShot);

/// Makes every third small praise in a row great, and every third great one excellent.
class PraiseStreak {
public:
    PraiseLevel raise(PraiseLevel earned);

private:
    int smallPraiseCount_ = 0;
    int greatPraiseCount_ = 0;
};

} // namespace rules
