/*
 * Gives the reward dialogs the coin counter's place, delayed flying pictures and the curve they
 * follow.
 */
#include "Dialogs/Rewards/RewardFlights.h"

#include "Dialogs/Common/Widgets.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace rewards {

constexpr int kFlightZ = 10;

Point coinCounter() {
    return Point{0, winSize().height} + resPoint({60, -50}, {170, -88});
}

Node* launch(Node* parent, const std::string& frame, Point from, float wait, Action* flight) {
    Node* piece = ui::put(parent, frame, from, kFlightZ);
    // Hidden while it waits, or pieces with staggered waits would lie in a heap at the start.
    piece->setVisible(false);
    piece->runAction(sequence(delay(wait), show(), flight, removeSelf()));
    return piece;
}

Action* swoop(float seconds, Point from, Point to, float firstSwing, float secondSwing) {
    const float room = winSize().width - from.x;
    const float rise = to.y - from.y;
    // For a rise of 600 the control points lie 200 below the start and 300 above it.
    return bezierTo(seconds, from + Point{room * firstSwing, -rise / 3}, from + Point{room * secondSwing, rise / 2},
                    to);
}

} // namespace rewards
