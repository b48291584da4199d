/*
 * Takes flyers from being held back to landing, and keeps resting ones idling. holdBack files a
 * flyer in dropFlyBubbles_; doDropFlyBubblesAction later sends each one to a random reachable
 * cell, and flyToIndexFinished settles it or sends it on if nothing there holds it any more.
 * flying_ and idling_ go with the flags isFlyingToIndex and isDoingWaitAnimation, so a flag and
 * its set have to change together.
 */
#include "Board/Specials/Flyers.h"

#include <algorithm>
#include <utility>

#include "Board/Board.h"
#include "Board/Specials/FlyDragon.h"
#include "Board/Visuals/Effects.h"
#include "KRKit/Util/KRRandomHelper.h"

using namespace engine;
using namespace engine::actions;
using korvane::KRRandomHelper;
using korvane::resInt;

namespace {

bool seeksOwnKind(BubbleColor kind) {
    using enum BubbleColor;
    constexpr int kPercent = 71;
    if (givesShots(kind) || kind == LightBomb || kind == Bomb || kind == Quimbs || kind == Paint) return false;
    // The draw runs from 0 to 100, so 71 of 101 values, about 70 percent, say yes.
    return KRRandomHelper::randomInt(101) < kPercent;
}

/// Those of the free cells to which a path of free cells leads from below the last line.
std::vector<int> checkWhetherValidInex(std::set<int> free, int lastLine) {
    // Floods upwards from the free cells below the last line; if there are none, nothing is
    // reached. Pockets closed in by bubbles stay behind in `free`.
    const auto belowBoard = free.lower_bound(rules::getFirstIndexOfLine(lastLine + 1));
    std::vector<int> reached(belowBoard, free.end());
    free.erase(belowBoard, free.end());
    // `reached` is both the result and the queue. It grows during the walk, hence the index in
    // place of an iterator, and erasing from `free` lets each cell in only once.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const int cell : rules::setNear(reached[next])) {
            if (free.erase(cell)) reached.push_back(cell);
        }
    }
    return reached;
}

} // namespace

void Flyers::holdBack(Bubble& flyer, bool isActing) {
    flyer.bubbleState = BubbleState::OnBoard;
    flyer.bubbleAction = BubbleAction::Resting;
    flyer.doubleClearColor = BubbleColor::None;
    flyer.rocketBombIndex = -1;
    // One already in flight while isActing is set just goes back on the grid at its cell and flies
    // on; flyToIndexFinished then decides whether it can stay.
    if (flyer.isFlyingToIndex && isActing) return board_.grid.add(flyer, flyer.index);

    // Away from its padlock nothing would ever open its chain.
    if (flyer.hasChain()) board_.locks.doRemoveLockAction(flyer, 0);
    board_.rings.letGo(flyer);
    // Stops a flight that is still running, which would otherwise call flyToIndexFinished on a
    // bubble that is held back.
    endFlight(flyer);
    dropFlyBubbles_.add(flyer);
}

void Flyers::doDropFlyBubblesAction() {
    if (board_.grid.empty()) return clearHeldBack();
    // The flock stays held back, and another call has to send it off.
    if (board_.quimbs.getQuimbsBombNumber() != 0) return;
    board_.shotChanges.changePropsBubbleStatus();
    lastBubbleIndex_ = board_.grid.getIndexOfLastBubble();
    // Each flyer takes its cell before the next one looks for its own, so two of them do not pick
    // the same.
    for (Bubble* flyer : std::exchange(dropFlyBubbles_, {}).list()) sendOff(*flyer);
}

void Flyers::clearHeldBack() {
    int order = 0;
    for (Bubble* flyer : dropFlyBubbles_.list()) {
        removeBubbleFlyDragon(*flyer);
        // They burst 0.02 seconds apart: the first at once, the third after 0.04.
        flyer->runAction(after(0.02f * order++, [this, flyer] { board_.bursts.doHollowBubbleClearAction(*flyer); }));
    }
    if (!board_.shotCountBubbles.holdsUpTheEnd() && board_.flow.setGameOverPending())
        board_.flow.doActionWhenNoOnBubbles();
}

void Flyers::sendOff(Bubble& flyer) {
    std::vector<int> cells = getCanFlyToIndexArray(flyer.bubbleColor);
    if (cells.empty()) {
        // Earlier flyers may have filled every cell around the recorded last line. Measured from
        // the lowest bubble now, they offer new cells themselves.
        lastBubbleIndex_ = board_.grid.getIndexOfLastBubble();
        cells = getCanFlyToIndexArray(flyer.bubbleColor);
    }
    if (!cells.empty())
        return doBubbleFlyAction(flyer, cells[KRRandomHelper::randomInt(static_cast<int>(cells.size()))]);
    removeBubbleFlyDragon(flyer);
    board_.bursts.doHollowBubbleClearAction(flyer);
}

std::vector<int> Flyers::getCanFlyToIndexArray(BubbleColor kind) const {
    std::vector<int> reachable = findReachableCells();
    if (!seeksOwnKind(kind)) return reachable;
    std::vector<int> nextToKind = reachable;
    std::erase_if(nextToKind, [&](int cell) {
        return std::ranges::none_of(board_.grid.neighboursOf(cell),
                                    [kind](Bubble* bubble) { return bubble->is(kind); });
    });
    return nextToKind.empty() ? reachable : nextToKind;
}

std::vector<int> Flyers::findReachableCells() const {
    const int lastLine = getLastLineNumber();
    const int firstCell = rules::getFirstIndexOfLine(std::max(1, lastLine - board_.metrics.visibleRows()));
    std::set<int> free;
    for (int cell = firstCell; cell <= lastBubbleIndex_; ++cell) {
        // A bubble with a tempIndex is searched around that cell in place of the one it is filed
        // under.
        if (const Bubble* bubble = board_.grid.at(cell))
            checkBubbleAroundNoneIndex(bubble->tempIndex == rules::kNoCell ? cell : bubble->tempIndex, free);
    }
    return checkWhetherValidInex(std::move(free), lastLine);
}

void Flyers::checkBubbleAroundNoneIndex(int index, std::set<int>& free) const {
    for (const int cell : rules::setNear(index)) {
        // A bubble that the shot in flight has taken off in passing may come back to its cell.
        if (cell > board_.metrics.visibleRows() && !board_.grid.at(cell) && !board_.rings.isTarget(cell) &&
            !board_.knockedOff.holdsCell(cell))
            free.insert(cell);
    }
}

void Flyers::doBubbleFlyAction(Bubble& flyer, int cell) {
    if (flyer.isShock) board_.shock.doShockActionCallBack(flyer);
    // One sent on from a cell that gave way is still marked as flying, and must not be counted or
    // given a skeleton again.
    if (!std::exchange(flyer.isFlyingToIndex, true)) {
        waitAnimationEnd(flyer);
        FlyDragon::doSkarnelBubbleFlyAnimation(flyer);
        addDropFlyNumber(flyer);
    }
    board_.grid.add(flyer, cell);
    flyer.setZOrder(PageZ::kRaisedBubble);

    const Point from = flyer.getPosition();
    const Point to = board_.page.centreOf(cell);
    const float height = resInt(150, 200);
    // Going up on a phone from (100, 200) to (400, 500), this point is (300, 650): two thirds of
    // the way across and 150 beyond the cell, so the flyer arrives in an arc.
    const Point overshoot{from.x + 2 * (to.x - from.x) / 3, to.y >= from.y ? to.y + height : to.y - height};
    flyer.runAction(sequence(sineInOut(bezierTo(1, (from + to) / 2, overshoot, to)),
                             call([this, &flyer] { flyToIndexFinished(flyer); })),
                    Bubble::kFlightAction);
}

void Flyers::flyToIndexFinished(Bubble& flyer) {
    // A clear has taken it on its way.
    if (!board_.grid.holds(flyer)) return endFlight(flyer);

    // Cells numbered below kLongRowCells hold by themselves; elsewhere it takes a bubble or a
    // ring's target next to the cell.
    const bool hasHold =
        flyer.index < rules::kLongRowCells || std::ranges::any_of(rules::setNear(flyer.index), [this](int cell) {
            return board_.grid.at(cell) || board_.rings.isTarget(cell);
        });
    if (hasHold) {
        flyer.setPosition(board_.page.centreOf(flyer.index));
        return endFlight(flyer);
    }
    // Off the grid first, or the search would offer it cells that touch only itself. It stays in
    // flying_ meanwhile, so the page is not restacked between the two flights.
    board_.grid.remove(flyer);
    lastBubbleIndex_ = board_.grid.getIndexOfLastBubble();
    sendOff(flyer);
    if (board_.grid.empty()) board_.shot.bubbleAddCallBack();
}

void Flyers::endFlight(Bubble& flyer) {
    // Without this test, ending a flight that never began would find flying_ empty and restack the
    // page.
    if (!std::exchange(flyer.isFlyingToIndex, false)) return;
    flyer.stopActionByTag(Bubble::kFlightAction);
    FlyDragon::doSkarnelStaticAnimation(flyer);
    lessDropFlyNumber(flyer);
}

void Flyers::addDropFlyNumber(Bubble& flyer) {
    flying_.add(flyer);
}

void Flyers::lessDropFlyNumber(Bubble& flyer) {
    flying_.remove(flyer);
    if (!flying_.empty()) return;
    board_.page.updateBubbleOrder();
    board_.page.doFlyBubbleCheckBoottom();
}

void Flyers::addWaitFlyNumber(Bubble& flyer) {
    flyer.isDoingWaitAnimation = true;
    idling_.add(flyer);
}

void Flyers::removeBubbleFlyDragon(Bubble& bubble) {
    // isNotToFly marks the dragon as gone, so a second call ends here and the idle search passes
    // the bubble over.
    if (!bubble.has(BubbleProps::Fly) || std::exchange(bubble.isNotToFly, true)) return;
    forget(bubble);
    removeFLyDragonSprite(bubble);
}

void Flyers::removeFLyDragonSprite(Bubble& bubble) {
    // Read before the mark is detached, as it decides whether a dragon flies away.
    const bool hasMark = bubble.getAttachment(Attachment::FlyMark);
    bubble.detach(Attachment::FlyDragon);
    bubble.detach(Attachment::FlyMark);
    if (hasMark) doSkarnelOnlyFlyAnimation(bubble);
}

void Flyers::doSkarnelOnlyFlyAnimation(Bubble& bubble) {
    waitAnimationEnd(bubble);
    FlyDragon::doClearFlyBubbleAnimation(board_.layer, board_.page.screenPositionOf(bubble));
}

void Flyers::forget(Bubble& bubble) {
    waitAnimationEnd(bubble);
    endFlight(bubble);
    dropFlyBubbles_.remove(bubble);
}

void Flyers::checkBubbleToDoWait() {
    if (!flying_.empty()) return;
    const BubbleGrid& grid = board_.grid;
    const int topLine = grid.getLineIndexOfBottomBubble() - board_.metrics.visibleRows() + 2;
    const int firstCell = rules::getFirstIndexOfLine(std::max(1, topLine));
    std::vector<Bubble*> still;
    for (int cell = grid.getIndexOfLastBubble(); cell >= firstCell; --cell) {
        Bubble* bubble = grid.at(cell);
        if (bubble && bubble->has(BubbleProps::Fly) && !bubble->isNotToFly && !bubble->isDoingWaitAnimation)
            still.push_back(bubble);
    }

    const auto count = static_cast<int>(still.size());
    // One to three still flyers ask for one idler, four for two, and five or more for three. That
    // is never more than there are, so the draw below cannot run out.
    const int wanted = count >= 5 ? 3 : std::min(count, std::max(1, count / 2));
    while (idling_.size() < wanted) {
        Bubble& flyer = *still[KRRandomHelper::randomInt(static_cast<int>(still.size()))];
        std::erase(still, &flyer);
        addWaitFlyNumber(flyer);
        // Without a skeleton it keeps its turn, so that the file is not looked for on every frame.
        FlyDragon::doSkarnelWaitAnimation(flyer, [this, &flyer] { waitAnimationEnd(flyer); });
    }
}

void Flyers::waitAnimationEnd(Bubble& flyer) {
    // The end of the clip and a forced stop may both arrive; the second finds the flag down.
    if (!std::exchange(flyer.isDoingWaitAnimation, false)) return;
    FlyDragon::doSkarnelStaticAnimation(flyer);
    lessWaitFlyNumber(flyer);
}

void Flyers::stopFlyBubbleAniamtion() {
    for (Bubble* flyer : idling_.list()) waitAnimationEnd(*flyer);
}
