/*
 * Dresses the bubbles that change the number of shots, switches one-more and one-fewer bubbles,
 * and flies their worth to the counter. addBubbleTimeNumber starts the items through sendItem, and
 * addItemCallBack books each on arrival. add3Number_ goes up at the start and down at the arrival,
 * so the last item to land decides whether the end check runs or the shooter is refilled. A switch
 * runs separately: changeAddLessBubble swells the old number, and addLessHalfChange puts the other
 * kind in its place.
 */
#include "Board/Specials/ShotCountBubbles.h"

#include <cmath>
#include <utility>

#include "Board/Board.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/Effects.h"
#include "KRKit/Services/KRGameCommon.h"
#include "engine/core/Clock.h"

using namespace engine;
using namespace engine::actions;
using BubbleFrames::named;
using korvane::resInt;
using korvane::resNumber;
using korvane::resPoint;
using enum BubbleColor;

namespace {

// Both the number of items that a three-more bubble sends and the value of `shots` that marks such
// an item.
constexpr int kThreeShots = 3;
// Shared by the swelling number, the change of kind and the busy flag, which have to end together.
constexpr float kSwapTime = 0.6f;

// Items land here and the sign rises from here, so the two must agree.
Point counterPlace() {
    return resPoint({384, 290}, {768, 445});
}

/// A turning ring, and a number that swells now and then.
void animateLayers(Bubble& bubble) {
    spin(bubble.getAttachment(Attachment::KindBack), 3);
    if (Node* number = bubble.getAttachment(Attachment::KindMiddle)) {
        number->runAction(repeatForever(sequence(delay(3), scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1))));
    }
}

void addLessChangeFinished(Bubble& bubble) {
    bubble.isChangingAddLess = false;
}

void addLessHalfChange(Bubble& bubble) {
    const Node* former = bubble.getAttachment(Attachment::KindMiddle);
    // Read before the new sprites are attached, so that the new number starts at the size to which
    // the old one has swollen and shrinks from there.
    const float scale = former ? former->getScale() : 1;
    // The colour has to change first, because addAddLessBubble picks its frames by it.
    bubble.bubbleColor = bubble.is(OneMoreShot) ? OneFewerShot : OneMoreShot;
    bubble.changeColorThenFadeIn();
    ShotCountBubbles::addAddLessBubble(bubble);
    if (Node* number = bubble.getAttachment(Attachment::KindMiddle)) {
        number->setScale(scale);
        // Fits into the three-second pause with which the idle motion from animateLayers begins,
        // so the two do not fight over the scale.
        number->runAction(scaleTo(0.2f, 1));
    }
    addLessChangeFinished(bubble);
}

} // namespace

void ShotCountBubbles::addAdd3Sprites(Bubble& bubble) {
    bubble.attachSprite(Attachment::KindBack, named("bubble_3bubble"));
    bubble.attachSprite(Attachment::KindCap, named("bubble_add3up"));
    bubble.attachSprite(Attachment::KindMiddle, named("bubble_3number"));
    reshowAdd3BubbleAction(bubble);
}

void ShotCountBubbles::reshowAdd3BubbleAction(Bubble& bubble) {
    animateLayers(bubble);
}

void ShotCountBubbles::addAddLessBubble(Bubble& bubble) {
    const std::string name = bubble.is(OneMoreShot) ? "bubble_add" : "bubble_less";
    bubble.attachSprite(Attachment::KindBack, named(name + "bubble"));
    if (Sprite* number = bubble.attachSprite(Attachment::KindMiddle, named(name + "number"))) {
        number->setPositionX(number->getPositionX() - resInt(3, 6));
    }
    bubble.attachSprite(Attachment::KindCap, named(name + "up"));
    animateLayers(bubble);
}

Vector<Bubble> ShotCountBubbles::checkAdd3Bubbles(int index) const {
    return board_.grid.boundNeighboursOf(index, ThreeMoreShots);
}

Vector<Bubble> ShotCountBubbles::checkAddLessBubble(int index) const {
    return board_.grid.boundNeighboursOf(index, OneMoreShot, OneFewerShot);
}

void ShotCountBubbles::changeAddLessBubbles(const Vector<Bubble>& bubbles) {
    // Without this, a shot with nothing to switch would still play the sound and set the busy
    // flag.
    if (bubbles.empty()) return;
    for (Bubble* bubble : bubbles) changeAddLessBubble(*bubble);
    isDoingAddLessChange_ = true;
    board_.runLater(0.2f, [] { playAddLessEffect(); });
    board_.runLater(kSwapTime, [this] { updateAddLessFlag(); });
}

void ShotCountBubbles::playAddLessEffect() {
    playEffect(Sfx::AlertShow);
}

void ShotCountBubbles::doAddLessChangeArmature(Point point) {
    playClip({"AddLessBubble", "AddChange", 1}, board_.page.getNode(), point, PageZ::kEffect);
}

void ShotCountBubbles::changeAddLessBubble(Bubble& bubble) {
    // A gift is spent in place of the switch, and the bubble keeps its kind this time.
    if (bubble.has(BubbleProps::Gift)) {
        bubble.bubbleProps = BubbleProps::None;
        return;
    }
    // Stays set until addLessHalfChange has finished; a second switch in between would turn the
    // bubble back.
    if (std::exchange(bubble.isChangingAddLess, true)) return;

    doAddLessChangeArmature(bubble.getPosition());
    if (Node* number = bubble.getAttachment(Attachment::KindMiddle)) {
        const bool hasFace = bubble.openCloseStatus != BubbleOpenCloseStatus::None;
        // The idle motion also sets the scale and would disturb the swelling, which waits 0.5 s
        // and then grows for 0.1 s.
        number->stopAllActions();
        number->setScale(1);
        number->runAction(sequence(delay(kSwapTime - 0.1f), scaleTo(0.1f, hasFace ? 1.6f : 1.8f)));
    }
    bubble.runAction(after(kSwapTime, [&bubble] { addLessHalfChange(bubble); }));
}

void ShotCountBubbles::addBubbleTimeNumber(Bubble& bubble) {
    board_.flyers.removeBubbleFlyDragon(bubble);
    // The items fly on the layer and not on the page, so they need the place on the screen, taken
    // while the bubble is still there.
    const Point from = board_.page.screenPositionOf(bubble);
    Node& layer = board_.layer;

    if (bubble.is(ThreeMoreShots)) {
        doAdd3BubbleAction(from);
        // The items wait 0.1, 0.25 and 0.4 s. Each brings one shot, though all carry the full
        // worth of 3.
        for (int i = 0; i < kThreeShots; ++i) {
            sendItem(addSprite(layer, named("bubble_fly3bubble"), from, BoardZ::kFalling), from, 0.1f + 0.15f * i,
                     kThreeShots);
        }
    } else {
        doAddLessBombAction(from);
        const bool isMore = bubble.is(OneMoreShot);
        Node* item =
            addAt(layer, createLoop("AddLessBubble", isMore ? "AddQuimbs" : "LessQuimbs"), from, BoardZ::kFront);
        sendItem(item, from, getAddLessDeltaTime(), isMore ? 1 : -1);
    }
}

void ShotCountBubbles::doAdd3BubbleAction(Point point) {
    playClip({"Add3Bubble", "Add3Bubble", 2}, board_.layer, point, BoardZ::kFront);
}

void ShotCountBubbles::doAddLessBombAction(Point point) {
    playClip({"AddLessBubble", "BubbleBomb", 0.65f}, board_.layer, point, BoardZ::kFront);
    playEffect(Sfx::AddLessChange);
}

void ShotCountBubbles::sendItem(Node* item, Point from, float wait, int shots) {
    constexpr float kFlightTime = 0.8f;
    const float fadeTime = shots == kThreeShots ? 0.1f : 0.15f;
    ++add3Number_;
    // The booking is timed apart from the picture and before the null check, so a shot counts even
    // when its sprite is missing. The third item of a three-more bubble is booked after 0.4 + 0.1
    // + 0.8 = 1.3 s, just as its flight ends.
    board_.runLater(wait + fadeTime + kFlightTime, [this, shots] { addItemCallBack(shots); });
    if (!item) return;

    // The curve bends through the half of the screen in which the item starts.
    const bool isLeft = from.x <= board_.metrics.windowWidth / 2;
    const Point first = isLeft ? resPoint({120, 280}, {236, 400}) : resPoint({650, 280}, {1300, 400});
    const Point second = isLeft ? resPoint({180, 140}, {500, 250}) : resPoint({580, 140}, {1000, 250});
    Action* flight = spawn(bezierTo(kFlightTime, first, second, counterPlace()),
                           scaleTo(kFlightTime, shots == kThreeShots ? 1.1f : 1));
    item->setOpacity(0);
    item->runAction(sequence(delay(wait), fadeIn(fadeTime), flight, removeSelf()));
}

float ShotCountBubbles::getAddLessDeltaTime() {
    constexpr float kStagger = 0.08f;
    const double now = Clock::now();
    // Items of one burst leave 0, 0.08 and 0.16 s after their calls. lastItemTime_ stays at the
    // first of them, so the window is measured from there and does not grow with each item.
    if (std::abs(now - lastItemTime_) < kStagger) return ++staggerCount_ * kStagger;
    lastItemTime_ = now;
    staggerCount_ = 0;
    return 0;
}

void ShotCountBubbles::addItemCallBack(int shots) {
    // A bubble that is taken from the shooter in mid-slide would take the end of the slide with it.
    if (shots < 0 && board_.shooter.isMoving()) return board_.runLater(0, [this, shots] { addItemCallBack(shots); });

    ShotCounter& counter = board_.shots;
    // An item is worth one shot whatever its size: three items of 3 add 3 in all.
    counter.setBubbleTimeNumber(counter.getBubbleTimeNumber() + (shots > 0 ? 1 : -1));
    counter.stopNumberLabelAction();
    const float restingScale = korvane::KRGameCommon::getCurrentChannel() != 0 ? 1 : 0.8f;
    counter.getShotsLabel().runAction(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, restingScale),
                                               call([&counter] { counter.doNumberLabelAction(); })));
    // Needs the new count, from which it works out the shooter places to empty.
    if (shots != kThreeShots) doAddLessFlyEndLabelAction(shots);
    if (--add3Number_ > 0) return;

    // Either the end check was put off for these items, or a taken shot was the last one; both
    // lead to the end check. Otherwise the shooter can go on, unless the game is already about to
    // end.
    if (std::exchange(isWaitingUndo_, false) || counter.getBubbleTimeNumber() == 0) {
        board_.shot.bubbleAddCallBack();
    } else if (!board_.flow.isGameOverPending()) {
        board_.shooter.doAddNumberFinished();
    }
}

void ShotCountBubbles::doAddLessFlyEndLabelAction(int shots) {
    playEffect(Sfx::AddLessQuimbs);
    // With one shot left, place 0 keeps its bubble and the places from 1 on are emptied. For a
    // gained shot the loop does not run.
    for (int place = board_.shots.getBubbleTimeNumber(); shots < 0 && place < kShooterPlaceCount; ++place) {
        board_.shooter.removeBubble(static_cast<ShooterPlace>(place));
    }

    Sprite* sign = addSprite(board_.layer, named(shots > 0 ? "bubble_addnumber" : "bubble_lessnumber"), counterPlace(),
                             BoardZ::kFlash);
    if (!sign) return;
    const auto rise = [](float seconds, float height, float scale, std::uint8_t opacity) {
        return spawn(moveBy(seconds, {0, resNumber(height, height)}), scaleTo(seconds, scale),
                     fadeTo(seconds, opacity));
    };
    sign->setScale(0.1f);
    // Rises by 140 in 0.9 s, with two swells, and fades out over the last two steps.
    sign->runAction(sequence(rise(0.1f, 20, 3, 255), rise(0.1f, 20, 1.5f, 255), rise(0.2f, 20, 2.3f, 255),
                             rise(0.2f, 30, 2, 200), rise(0.3f, 50, 2, 0), removeSelf()));
}
