#pragma once

#include "Board/BoardComponent.h"
#include "engine/scene/Node.h"

/// The node that holds every bubble of the board. A level may be taller than the screen, so the page is lifted and
/// lowered by whole rows to keep its lowest bubble just above the bottom line.
class BubblePage : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Lays out the level.
    void initBubbles();
    /// Hides the bubbles that are off the screen.
    void update();

    engine::Node& getNode() const { return *bubblePageLayer_; }
    float getLift() const { return bubblePageLayer_->getPositionY(); }
    engine::Point centreOf(int index) const;
    engine::Point toScreen(engine::Point onPage) const { return onPage + bubblePageLayer_->getPosition(); }
    engine::Point toPage(engine::Point onScreen) const { return onScreen - bubblePageLayer_->getPosition(); }
    engine::Point screenPositionOf(const Bubble& bubble) const;

    /// The end of a bubble: it leaves the page, and the grid and the goal counter if it is still on them. Its actions
    /// die unfired. The object lives until the next update, so callers may go on reading it.
    void removeBubble(Bubble& bubble);
    /// Stacks the lowest bubbles in the order of their cells again, after flyers have moved among them.
    void updateBubbleOrder();

    /// The intro lift.
    void doMoveStepsWithBottomBubble();
    /// False when there is no lift to cut short.
    bool cutIntroShort();

    /// Lowers the page as far as the rows that are left allow, or lifts it to keep the lowest row above the bottom
    /// line, and carries on with a finished board.
    void checkBubbleDownPosition();
    /// Lifts the page by a row when this cell is alone in the lowest row, and below the bottom line.
    void checkBubbleUpPosition(int index);
    /// Lifts the page for the rows that settled flyers have added.
    void doFlyBubbleCheckBoottom();

    /// Only while it is being lowered.
    bool getIsPageMovePosition() const { return isPageMovePosition_; }
    bool isMoving() const { return bubblePageLayer_->getActionCount() > 0; }
    /// Moving either way after a shot. The intro is left out, so that a touch can cut it short.
    bool isShifting() const { return isMoving() && !isMovingSteps_; }
    /// By how many rows it is lifted.
    int getMoveStep() const { return moveStep_; }

private:
    void moveStepActionCallBack();
    bool checkWhetherIsBottom(int index) const;
    /// The lift that the lowest bubble needs.
    int neededSteps() const;
    float heightOfRows(int rows) const;
    void liftBy(int rows);
    void lowerBy(int rows);
    /// The page has come down: touches are taken again, or a finished board carries on.
    void changeReadyFlag();

    engine::RefPtr<engine::Node> bubblePageLayer_ = engine::Node::create();
    engine::Vector<Bubble> justRemoved_;
    int moveStep_ = 0;
    bool isPageMovePosition_ = false;
    bool isMovingSteps_ = false;
    float introTargetY_ = 0;
};
