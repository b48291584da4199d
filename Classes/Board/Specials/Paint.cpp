/*
 * Bursts a paint bubble and sends a splash to the shooter, where the ready bubble is then changed.
 * The splash flies only while one of the two shot counts is above zero. The change hangs on a
 * timer of the board and not on the splash, and splashesInFlight_ counts the changes still to
 * come.
 */
#include "Board/Specials/Paint.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;
using korvane::resPoint;

void Paint::createPaintArmature(Bubble& paint) {
    paint.attachKindLoop("PaintBubble", "PaintWait", 1);
}

Bubble* Paint::checkWhetherHitPaintBubble(int index) const {
    return board_.grid.firstBoundNeighbourOf(index, BubbleColor::Paint);
}

void Paint::doPaintBubbleAction(Bubble& paint) {
    // The burst reads where the bubble is on the screen, so it comes before the removal.
    doPaintBubbleBombAction(paint);
    board_.page.removeBubble(paint);
}

void Paint::doPaintBubbleBombAction(Bubble& paint) {
    const Point position = board_.page.screenPositionOf(paint);
    doPaintBubbleArmature(position);
    board_.flyers.removeBubbleFlyDragon(paint);
    if (board_.shots.getBubbleTimeNumber() > 0 || board_.shotCountBubbles.getAdd3Number() > 0) flyToShooter(position);
}

void Paint::doPaintBubbleArmature(Point position) {
    playClip({"PaintBubble", "PaintBomb", 0.33f}, board_.layer, position, BoardZ::kFront);
    playEffect(Sfx::ClearBubble);
}

void Paint::flyToShooter(Point from) {
    constexpr float kWait = 0.1f;
    constexpr float kFlightTime = 0.8f;
    // A count and not a flag, since splashes may overlap. The timer lowers it after 0.9 seconds
    // even if no splash could be created below.
    ++splashesInFlight_;
    board_.runLater(kWait + kFlightTime, [this] {
        --splashesInFlight_;
        board_.boosters.changeReadyBubbleProps();
    });

    Node* splash = addAt(board_.layer, createLoop("PaintBubble", "PaintFly"), from, BoardZ::kFront);
    if (!splash) return;
    // A splash from the exact middle takes the left curve.
    const bool isLeft = from.x <= board_.metrics.windowWidth / 2;
    const Point first = isLeft ? resPoint({120, 400}, {236, 600}) : resPoint({650, 400}, {1300, 600});
    const Point second = isLeft ? resPoint({180, 200}, {500, 400}) : resPoint({580, 200}, {1000, 400});
    splash->setVisible(false);
    splash->runAction(sequence(delay(kWait), call([splash] { showPaintFlyVisible(*splash); }),
                               sineOut(bezierTo(kFlightTime, first, second, positionOf(ShooterPlace::Ready))),
                               fadeOut(0.3f), removeSelf()));
}

void Paint::showPaintFlyVisible(Node& splash) {
    splash.setVisible(true);
    playEffect(Sfx::CrossExplode);
}
