/*
 * Draws rockets, turns them one step at a time and fires them along a line. Firing gathers the
 * line while the rocket is still on the page, hands it to board_.clearing, and then removes the
 * rocket and shakes the board. The heading is held in bubbleColor, which the arrow, the turn and
 * the choice of line all read. A fired rocket is counted in board_.flow until doRocketBombFinish,
 * kLineTime later, takes it off the count and reports to board_.shot.
 */
#include "Board/Specials/Rockets.h"

#include <algorithm>
#include <utility>

#include "Board/Board.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;
using BubbleFrames::named;
using enum BubbleColor;

namespace {

// The four rocket colours must stay consecutive and in the order of their angles: Rocket120 gives
// 2, which showArrow turns into 120 degrees.
int headingOf(const Bubble& rocket) {
    return toInt(rocket.bubbleColor) - toInt(Rocket0);
}

void showArrow(Bubble& rocket, bool visible) {
    if (Node* arrow = rocket.getAttachment(Attachment::KindMiddle)) {
        arrow->setRotation(60.0f * headingOf(rocket));
        arrow->setVisible(visible);
    }
}

} // namespace

void Rockets::addRocketSprite(Bubble& rocket) {
    rocket.attachSprite(Attachment::KindMiddle, named("bubble_rocket_center"));
    rocket.attachSprite(Attachment::KindCap, named("bubble_rocket_up"), 1);
    showArrow(rocket, true);
}

void Rockets::rotateRocketSprite(Bubble& rocket) {
    // A gift is spent in place of a turn, so the heading first changes at the turn after it.
    if (rocket.has(BubbleProps::Gift)) {
        rocket.bubbleProps = BubbleProps::None;
        return;
    }
    // The blur doubles as the mark of a running turn, which keeps a second turn from starting on
    // top of it.
    const bool isTurning = rocket.getAttachment(Attachment::KindBack);
    if (isTurning) return;

    // The heading changes before the half-second blur, so a rocket fired in mid-turn already takes
    // its new line.
    rocket.bubbleColor = rocket.is(Rocket180) ? Rocket0 : static_cast<BubbleColor>(toInt(rocket.bubbleColor) + 1);
    Sprite* blur = rocket.attachSprite(Attachment::KindBack, named("bubble_rocket_rotation"));
    // Without a blur there is no callback to bring the arrow back, so it stays visible and shows
    // the new heading at once.
    showArrow(rocket, !blur);
    if (blur) blur->runAction(sequence(rotateBy(0.5f, 360), call([&rocket] { rotateCallBack(rocket); }), removeSelf()));
}

void Rockets::rotateCallBack(Bubble& rocket) {
    showArrow(rocket, true);
}

Vector<Bubble> Rockets::checkAroundRocketBubbles(int index) const {
    Vector<Bubble> rockets = board_.grid.boundNeighboursOf(index, Rocket0, Rocket60, Rocket120, Rocket180);
    // All are marked before the first one fires, so its line passes over the others unless they
    // carry ice.
    for (Bubble* rocket : rockets) rocket->isClear = true;
    return rockets;
}

void Rockets::doHitRocketBubbleAction(int index) {
    for (Bubble* rocket : checkAroundRocketBubbles(index)) doRocketBombAction(*rocket);
}

void Rockets::doRocketBombAction(Bubble& rocket) {
    // The flag is set before the line is gathered, so a rocket that is reached again while it
    // fires does not fire twice.
    if (std::exchange(rocket.isRocketBomb, true)) return;
    rocket.removeOpenCloseSprite();
    board_.flyers.removeBubbleFlyDragon(rocket);
    rocket.stopAllActions();

    // Balanced by lessPropsAcrionNumber in doRocketBombFinish.
    board_.flow.addPropsActionNumber();
    board_.runLater(kLineTime, [this] { doRocketBombFinish(); });
    board_.clearing.dealComboTimes(rocket, getRocketBombLineBubble(rocket), false);
    doRocketBombFinishCallBack(rocket);
}

void Rockets::doRocketBombFinishCallBack(Bubble& rocket) {
    board_.page.removeBubble(rocket);
    board_.shock.shockIt(rocket.index, 1, rocket.getPosition());
    board_.clouds.dealEndHaveNakedCoudBubble();
}

BubbleSet Rockets::getRocketBombLineBubble(Bubble& rocket) {
    rocket.isClear = true;
    rocket.bubbleAction = BubbleAction::Blasted;
    rocket.rocketBombIndex = 0;
    BubbleSet line{&rocket};
    switch (rocket.bubbleColor) {
        case Rocket0:
            findLeftLineBubble(rocket, line);
            break;
        case Rocket60:
            findLeftUpBubble(rocket, line);
            break;
        case Rocket120:
            findRightUpBubble(rocket, line);
            break;
        default:
            findRightLineBubble(rocket, line);
            break;
    }
    return line;
}

void Rockets::findLeftLineBubble(const Bubble& rocket, BubbleSet& line) {
    findLineBubble(rocket, rules::Direction::Left, 0, line);
}

void Rockets::findLeftUpBubble(const Bubble& rocket, BubbleSet& line) {
    findLineBubble(rocket, rules::Direction::UpLeft, firstCellInView(), line);
}

void Rockets::findRightUpBubble(const Bubble& rocket, BubbleSet& line) {
    findLineBubble(rocket, rules::Direction::UpRight, firstCellInView(), line);
}

void Rockets::findRightLineBubble(const Bubble& rocket, BubbleSet& line) {
    findLineBubble(rocket, rules::Direction::Right, 0, line);
}

int Rockets::firstCellInView() const {
    const int topLine = board_.grid.getLineIndexOfBottomBubble() - board_.metrics.bandLines() + 1;
    return rules::getFirstIndexOfLine(std::max(1, topLine));
}

void Rockets::findLineBubble(const Bubble& rocket, rules::Direction heading, int firstCell, BubbleSet& line) {
    int step = 1;
    int bombOrder = 0;
    // The search moves on before the first look, so the rocket's own cell is skipped. With a
    // firstCell of 0, a negative cell ends the line.
    for (int cell = rocket.index; (cell = rules::searchBubbleWithDirection(heading, cell)) >= firstCell;) {
        const RefPtr<Bubble> bubble = board_.grid.at(cell);
        // A gap uses up a step too: a bubble behind one empty cell is numbered 2. A bubble that is
        // being cleared counts as a gap unless it has ice.
        if (!bubble || (bubble->isClear && !bubble->has(BubbleProps::Ice))) {
            ++step;
            continue;
        }
        const Blasts::Sweep result = board_.blasts.checkBubbleType(*bubble, bombOrder);
        if (result == Blasts::Sweep::SetOff) ++bombOrder;
        if (result != Blasts::Sweep::Take) continue;
        // Ice stays, and must not keep its place in the line for a later burst.
        if (!bubble->has(BubbleProps::Ice)) bubble->rocketBombIndex = step;
        ++step;
        line.add(*bubble);
    }
}

void Rockets::doRocketBombFinish() {
    board_.flow.lessPropsAcrionNumber();
    // An empty grid has no last bubble to ask for.
    if (!board_.grid.empty()) board_.page.checkBubbleUpPosition(board_.grid.getIndexOfLastBubble());
    board_.shot.bubbleAddCallBack();
}
