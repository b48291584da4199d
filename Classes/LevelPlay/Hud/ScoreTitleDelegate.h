#pragma once

/// The level scene as the score title sees it.
class ScoreTitleDelegate {
public:
    virtual ~ScoreTitleDelegate() = default;

    /// The bubbles still to clear.
    virtual int getBubbleNumber() const = 0;
    /// The last animal is on its way.
    virtual void doAnimalSaveComplete() = 0;
    /// Star 1, 2 or 3 was reached; `order` counts those that the same score reached before it.
    virtual void collectStar(int index, int order) = 0;
};
