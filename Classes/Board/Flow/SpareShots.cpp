/*
 * Fires the shots left after a win, a tenth of a second apart. Each bubble hops to the ready
 * place, is handed to the falling bubbles and takes one off the shot count.
 */
#include "Board/Flow/SpareShots.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;
using enum ShooterPlace;

void SpareShots::fire(int count) {
    unfired_ = count;
    for (int shot = 0; shot < count; ++shot) board_.runLater(shot * 0.1f, [this] { doShootExcessBubbles(); });
}

void SpareShots::doShootExcessBubbles() {
    const ShooterPlace start = board_.shooter.getIsSuperShooter() ? Queue : Wait;
    Bubble* bubble =
        addAt(board_.layer, Bubble::createWithColorAndProps(randomSpareColor()), positionOf(start), BoardZ::kShooter);
    // A shot without a picture is still counted, or unfired_ would never reach zero.
    if (!bubble) return createEndPhysicBubble(nullptr);

    const auto hopTo = [](ShooterPlace place) {
        return spawn(moveTo(0.05f, positionOf(place)), scaleTo(0.05f, scaleOf(place)));
    };
    if (start == Queue) bubble->setScale(scaleOf(Queue));
    // Removal comes last, since the callback still uses the bubble.
    bubble->runAction(sequence(start == Queue ? hopTo(Wait) : nullptr, hopTo(Ready),
                               call([this, bubble] { createEndPhysicBubble(bubble); }), removeSelf()));
}

void SpareShots::createEndPhysicBubble(Bubble* bubble) {
    if (bubble) board_.falling.addSpareShot(*bubble);
    ShotCounter& shots = board_.shots;
    shots.setBubbleTimeNumber(shots.getBubbleTimeNumber() - 1);
    // Sounds on every other shot: with five, when 3 and 1 are left.
    if (shots.getBubbleTimeNumber() % 2 == 1) playEffect(Sfx::ShootBubble);
    if (--unfired_ == 0) board_.launcher.stopShooterArmature();
}
