#include "Board/Specials/ShockWave.h"

#include <array>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kRings = 3;

struct Swing {
    /// Points on a tablet. Those of one wobble add up to 0.
    float reach;
    float seconds;
};

constexpr struct {
    float delay;
    std::array<Swing, 6> swings;
} kWobbles[kRings] = {
    {0, {{{5, 0.1f}, {-7.5f, 0.26f}, {4.5f, 0.27f}, {-3.5f, 0.27f}, {2, 0.26f}, {-0.5f, 0.27f}}}},
    {0.06f, {{{2, 0.1f}, {-4, 0.27f}, {2.5f, 0.3f}, {-1, 0.27f}, {0.5f, 0.4f}}}},
    {0.13f, {{{1, 0.1f}, {-2, 0.27f}, {1.5f, 0.33f}, {-1, 0.33f}, {0.5f, 0.4f}}}},
};

/// `side` is -1, 0 or 1: where the bubble lies from the origin of the wave.
Action* wobble(int ring, float side) {
    const Point direction = Point{side, 1} * phoneOrTablet(0.725f, 1);
    std::vector<Action*> steps{actions::delay(kWobbles[ring - 1].delay)};
    for (const auto& [reach, seconds] : kWobbles[ring - 1].swings) {
        if (seconds > 0) steps.push_back(moveBy(seconds, direction * reach));
    }
    return sequence(steps);
}

} // namespace

void ShockWave::shockIt(int index, int ring, Point origin) {
    if (ring > kRings) return;
    if (Bubble* centre = board_.grid.at(index)) shock(*centre, ring, origin);
    for (Bubble* neighbour : board_.grid.neighboursOf(index)) {
        if (neighbour->is(BubbleColor::Stone)) continue;
        shock(*neighbour, ring, origin);
        shockIt(neighbour->index, ring + 1, origin);
    }
}

void ShockWave::shockClearBubbleAround(const BubbleSet& cleared, int ring) {
    for (const Bubble* member : cleared.list()) {
        for (Bubble* neighbour : board_.grid.neighboursOf(member->index)) {
            if (neighbour->is(BubbleColor::Stone)) continue;
            shock(*neighbour, ring, neighbour->getPosition());
            shockIt(neighbour->index, ring + 1, neighbour->getPosition());
        }
    }
}

void ShockWave::shock(Bubble& bubble, int ring, Point origin) {
    if (bubble.is(BubbleColor::Stone) || bubble.isFlyingToIndex || bubble.aroundCenterIndex != rules::kNoCell) return;
    const int shotNumber = board_.shots.getBubbleTimeNumber();
    if (bubble.isShock) {
        if (bubble.shockShotNumber == shotNumber) return;
        doShockActionCallBack(bubble);
    }
    bubble.shockShotNumber = shotNumber;
    bubble.isShock = true;
    const float x = bubble.getPositionX();
    const auto side = static_cast<float>((x > origin.x) - (x < origin.x));
    bubble.runAction(sequence(wobble(ring, side), call([this, &bubble] { doShockActionCallBack(bubble); })),
                     Bubble::kShockAction);
}

void ShockWave::doShockActionCallBack(Bubble& bubble) {
    bubble.stopActionByTag(Bubble::kShockAction);
    bubble.isShock = false;
    bubble.setPosition(board_.page.centreOf(bubble.index));
}
