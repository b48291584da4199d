#pragma once

#include "Board/BoardComponent.h"
#include "Board/Rules/Flight.h"
#include "Board/Rules/Prediction.h"
#include "engine/core/Object.h"

/// The bubble that has been shot, from its release until its landing is closed.
class Shot : public BoardComponent {
public:
    /// Seconds between two bursts of one clear.
    static constexpr float kBurstStep = 0.045f;

    using BoardComponent::BoardComponent;

    /// Shoots the ready bubble, if there is one.
    void fire(float angle, const rules::Prediction& prediction);
    void update(float dt);

    /// Null between shots.
    Bubble* getMovingBubble() const { return movingBubble_; }
    /// Lets go of a shot that has landed. False while one is still flying.
    bool releaseIfLanded();
    /// Takes a shot out of the air.
    void abandon();

    /// Closes a landing, or a blast that `acting` has caused: shakes its neighbours, settles clouds and rings, and then
    /// calls bubbleAddCallBack. `bursting` is the number of bursts that the page should wait for.
    void doBubbleAddAction(Bubble& acting, int bursting = 0);
    /// Brings the shooter up to date and, once no effect runs, decides how the level goes on. It may be repeated.
    void bubbleAddCallBack(int bursting = 0);

    /// Until a shot has landed.
    bool checkWhetherTheFirstBubble() const { return isTheFirstBubble_; }
    BubbleColor getLastShotColor() const { return lastShotColor_; }

private:
    void launch(Bubble& bubble, float angle, const rules::Prediction& prediction);

    engine::RefPtr<Bubble> movingBubble_;
    rules::Flight flight_;
    BubbleColor lastShotColor_ = BubbleColor::None;
    bool isTheFirstBubble_ = true;
    bool isCanDoRandomBubble_ = false;
};
