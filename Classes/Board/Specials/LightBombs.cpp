/*
 * Sets off a light bomb and clears the row it lies in. Three steps follow each other by actions on
 * the bubble itself: the burst at once, the flash across the screen after kSweepDelay, and the
 * clearing 0.3 seconds after that. A bubble that needs only the sweep enters at the second step,
 * through doLightAction. The burst pins the rings of the row and begins a blast; the clearing lets
 * the rings go and finishes the blast.
 */
#include "Board/Specials/LightBombs.h"

#include <algorithm>
#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

void LightBombs::createLightArmature(Bubble& lightBomb) {
    Node* light = lightBomb.attach(Attachment::KindArmature, createLoop("LightBomb", "LightWait"));
    if (light && isTabletScreen()) light->setScale(0.9032258f);
}

int LightBombs::checkWhetherHaveLightBubble(int index) const {
    const Bubble* lightBomb = board_.grid.firstBoundNeighbourOf(index, BubbleColor::LightBomb);
    return lightBomb ? lightBomb->index : rules::kNoCell;
}

void LightBombs::doLightBombAction(int index) {
    if (Bubble* lightBomb = board_.grid.at(index); lightBomb && lightBomb->is(BubbleColor::LightBomb))
        doLightBombNoIndex(*lightBomb);
}

void LightBombs::doLightBombNoIndex(Bubble& lightBomb) {
    // Tests and marks in one step, so a second hit during the delays neither begins another blast
    // nor sweeps the row twice.
    if (std::exchange(lightBomb.isLightBubbleBomb, true)) return;
    board_.blasts.begin(lightBomb);
    board_.flyers.removeBubbleFlyDragon(lightBomb);
    // Rings::canTurn refuses a pinned ring, so no ring of this row starts a turn between now and
    // the clearing.
    doLightLineAroundAction(lightBomb.index, true);
    lightBomb.detach(Attachment::KindArmature);
    lightBomb.hideForGood();
    board_.effects.doBombBubbleEffect(lightBomb, lightBomb.index);
    playEffect(Sfx::Lightning);
    lightBomb.runAction(after(kSweepDelay, [this, &lightBomb] { doLightAction(lightBomb); }));
}

void LightBombs::doLightAction(Bubble& bubble) {
    doLightBombLineAction(bubble);
    playEffect(Sfx::Lightning);
    bubble.runAction(after(0.3f, [this, &bubble] { doActionAfterLightBomb(bubble); }));
}

void LightBombs::doLightBombLineAction(const Bubble& bubble) {
    const Point middle{board_.metrics.windowWidth / 2, board_.page.screenPositionOf(bubble).y};
    playClip({"LightBomb", "LightLineBomb", kLineTime}, board_.layer, middle, BoardZ::kFlash);
}

Vector<Bubble> LightBombs::rowOf(int index) const {
    const int line = rules::getLineNumberWithIndex(index);
    Vector<Bubble> row;
    // Stops before the first index of the next line, so the length of the row need not be known.
    // Empty cells are left out.
    for (int cell = rules::getFirstIndexOfLine(line); cell < rules::getFirstIndexOfLine(line + 1); ++cell) {
        if (Bubble* bubble = board_.grid.at(cell)) row.push_back(bubble);
    }
    return row;
}

void LightBombs::doLightLineAroundAction(int index, bool isPinned) {
    for (Bubble* bubble : rowOf(index)) {
        if (isRing(bubble->bubbleColor)) bubble->isAroundNotMove = isPinned;
    }
}

void LightBombs::doActionAfterLightBomb(Bubble& bubble) {
    const BubbleSet swept = checkLightBubble(bubble);
    // The row may have passed the bubble itself over, and nothing must hang from it.
    if (!swept.contains(bubble)) board_.grid.remove(bubble);
    const int bursting = board_.clearing.dealComboTimes(bubble, swept, true);
    doLightLineAroundAction(bubble.index, false);
    // One less than the count, but not below zero: 5 gives 4, while 1 and 0 both give 0.
    board_.blasts.finish(bubble, std::max(0, bursting - 1));
}

BubbleSet LightBombs::checkLightBubble(const Bubble& sweeping) {
    BubbleSet swept;
    int order = 0;
    for (Bubble* bubble : rowOf(sweeping.index)) {
        if (bubble->has(BubbleProps::Energy, BubbleProps::Fire, BubbleProps::MagicBall, BubbleProps::LayeredIce))
            continue;
        // Only a bubble that is set off raises the order. Take, SetOff, Take, SetOff are asked
        // with 0, 0, 1, 1.
        const Blasts::Sweep result = board_.blasts.checkBubbleType(*bubble, order);
        if (result == Blasts::Sweep::SetOff) ++order;
        if (result != Blasts::Sweep::Take) continue;
        swept.add(*bubble);
        // This sweep overtakes that of another light bomb in the row.
        if (bubble != &sweeping && bubble->isLightBubbleBomb) board_.blasts.end(*bubble);
    }
    return swept;
}
