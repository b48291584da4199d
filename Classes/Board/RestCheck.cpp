/*
 * Compares the grid, the page and the goal counter, which are kept separately and have to agree
 * between shots. checkAtRest() asks findActivity() first, since a board in motion may break these
 * rules for a while. Then each bubble on the page goes through findFault(), and the totals come
 * last. The first finding is the one returned.
 */
#include "Board/RestCheck.h"

#include <utility>

#include "Board/Board.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

const char* findFault(const Board& board, const Bubble& bubble) {
    constexpr float kTolerance = 0.5f;
    // The cell is tested first, because the position test below relies on the index being right.
    if (!board.grid.holds(bubble)) return "is on the page without a cell";
    if (bubble.bubbleState != BubbleState::OnBoard) return "is on the grid in the wrong state";
    if (bubble.isClear || bubble.isFound) return "keeps the mark of a search";
    if (bubble.isDealClearNumber) return "is on the grid but off the goal counter";
    // A bubble in shock is let off, as it may be away from its centre.
    if (!bubble.isShock && bubble.getPosition().distanceTo(board.page.centreOf(bubble.index)) > kTolerance) {
        return "is away from its cell";
    }
    return nullptr;
}

} // namespace

const char* findActivity(const Board& board) {
    // All the conditions are evaluated here, and their order decides which description is given
    // when several hold. The texts are literals, so the returned pointer stays valid.
    const std::pair<bool, const char*> activities[] = {
        {board.shot.getMovingBubble() != nullptr, "a shot is under way"},
        {!board.knockedOff.empty(), "bubbles are knocked off"},
        {!board.drops.empty(), "bubbles are dropping"},
        {!board.falling.empty(), "bodies are falling"},
        {board.spareShots.isFiring(), "spare shots are being fired"},
        {board.page.isMoving(), "the page is moving"},
        {board.shooter.isMoving(), "the shooter is moving"},
        {board.flow.getPropsActionNumber() != 0, "an effect is counted as running"},
        {board.clouds.getCloudBombCout() != 0, "a cloud is counted as bursting"},
        {board.shotCountBubbles.getAdd3Number() != 0, "shots are counted as flying to the counter"},
        {board.isBusy(), "the board refuses touches"},
    };
    for (const auto& [isUnderWay, description] : activities) {
        if (isUnderWay) return description;
    }
    return nullptr;
}

std::string checkAtRest(const Board& board) {
    if (const char* activity = findActivity(board)) return activity;

    int onPage = 0;
    for (const Node* child : board.page.getNode().getChildren()) {
        const auto* bubble = dynamic_cast<const Bubble*>(child);
        // The page holds other nodes too, such as the top line.
        if (!bubble) continue;
        ++onPage;
        if (const char* fault = findFault(board, *bubble)) {
            return format("the bubble of kind %d at %d %s", toInt(bubble->bubbleColor), bubble->index, fault);
        }
    }

    const auto onGrid = static_cast<int>(board.grid.getBubbles().size());
    const int goal = board.goal.getToClearBubbleNumber();
    // Each bubble counted on the page has a cell of its own by now, so a difference means that the
    // grid holds bubbles that the page lacks.
    if (onGrid != onPage) return format("%d bubbles are on the grid and %d on the page", onGrid, onPage);
    if (onGrid != goal) return format("the goal counter is %d with %d bubbles present", goal, onGrid);
    return {};
}
