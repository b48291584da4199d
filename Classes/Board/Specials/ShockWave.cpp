/*
 * Spreads a wobble from a cell to its neighbours, ring by ring, with later rings starting later
 * and moving less. shockIt walks outwards by recursion and calls shock for each bubble, which
 * picks the motion for the ring and runs it under one tag. The shot number stored in the bubble
 * keeps the overlapping paths of one walk from restarting a wobble. doShockActionCallBack ends the
 * motion and sets the bubble on its cell.
 */
#include "Board/Specials/ShockWave.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Also the length of kFloors in shock: a higher number needs another floor function, or a null
// entry would be called.
constexpr int kRings = 3;

/// A wobble is a pause and then moves of `reach` units each, which add up to 0. A unit is a point on a tablet.
Action* wobble(float pause, std::initializer_list<std::pair<float, float>> moves, Point unit) {
    std::vector<Action*> steps{delay(pause)};
    for (const auto& [reach, seconds] : moves) steps.push_back(moveBy(seconds, unit * reach));
    return sequence(steps);
}

/// The ring next to the origin of the wave.
Action* getFirstFloorAction(Point unit) {
    // The reaches lead through 5, -2.5, 2, -1.5 and 0.5 back to 0.
    return wobble(0, {{5, 0.1f}, {-7.5f, 0.26f}, {4.5f, 0.27f}, {-3.5f, 0.27f}, {2, 0.26f}, {-0.5f, 0.27f}}, unit);
}

Action* getSecondFloorAction(Point unit) {
    return wobble(0.06f, {{2, 0.1f}, {-4, 0.27f}, {2.5f, 0.3f}, {-1, 0.27f}, {0.5f, 0.4f}}, unit);
}

Action* getThirdFloorAction(Point unit) {
    return wobble(0.13f, {{1, 0.1f}, {-2, 0.27f}, {1.5f, 0.33f}, {-1, 0.33f}, {0.5f, 0.4f}}, unit);
}

} // namespace

void ShockWave::shockIt(int index, int ring, Point origin) {
    if (ring > kRings) return;
    // The cell may be empty, as after a rocket has left; its neighbours are still shaken.
    if (Bubble* centre = board_.grid.at(index)) shock(*centre, ring, origin);
    for (Bubble* neighbour : board_.grid.neighboursOf(index)) {
        // Stone stops the wave, while a bubble that shock turns away for another reason still
        // passes it on.
        if (neighbour->is(BubbleColor::Stone)) continue;
        shock(*neighbour, ring, origin);
        shockIt(neighbour->index, ring + 1, origin);
    }
}

void ShockWave::shockClearBubbleAround(const BubbleSet& cleared, int ring) {
    for (const Bubble* member : cleared.list()) {
        for (Bubble* neighbour : board_.grid.neighboursOf(member->index)) {
            if (neighbour->is(BubbleColor::Stone)) continue;
            // The origin is the neighbour itself, so it moves straight up and down, and those
            // beside it move away from it. The ring has to be between 1 and kRings.
            shock(*neighbour, ring, neighbour->getPosition());
            shockIt(neighbour->index, ring + 1, neighbour->getPosition());
        }
    }
}

void ShockWave::shock(Bubble& bubble, int ring, Point origin) {
    if (bubble.is(BubbleColor::Stone) || bubble.isFlyingToIndex || bubble.aroundCenterIndex != rules::kNoCell) return;
    const int shotNumber = board_.shots.getBubbleTimeNumber();
    if (!bubble.isShock) {
        // Home is noted while the bubble is at rest; noted in mid-wobble, it would be a displaced
        // point.
        bubble.shockHomePosition = bubble.getPosition();
    } else if (bubble.shockShotNumber == shotNumber) {
        return;
    } else {
        // The wobble of an earlier shot starts over.
        bubble.stopActionByTag(Bubble::kShockAction);
        // The moves are relative, so a restart from a displaced point would end beside the cell.
        bubble.setPosition(bubble.shockHomePosition);
    }
    bubble.shockShotNumber = shotNumber;
    bubble.isShock = true;

    static constexpr Action* (*kFloors[kRings])(Point) = {getFirstFloorAction, getSecondFloorAction,
                                                          getThirdFloorAction};
    const float x = bubble.getPositionX();
    // 1 to the right of the origin, -1 to the left and 0 straight above or below it.
    const auto side = static_cast<float>((x > origin.x) - (x < origin.x));
    const Point unit = Point{side, 1} * phoneOrTablet(0.725f, 1);
    bubble.runAction(sequence(kFloors[ring - 1](unit), call([this, &bubble] { doShockActionCallBack(bubble); })),
                     Bubble::kShockAction);
}

void ShockWave::doShockActionCallBack(Bubble& bubble) {
    bubble.stopActionByTag(Bubble::kShockAction);
    bubble.isShock = false;
    bubble.setPosition(board_.page.centreOf(bubble.index));
}
