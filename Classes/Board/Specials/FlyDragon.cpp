/*
 * Switches a bubble's dragon between its two looks. While it moves, a skeleton is attached to the
 * bubble and the still mark is hidden; stopping detaches the skeleton and shows the mark again. A
 * dragon that leaves for good is a new skeleton on the layer, independent of the bubble, and
 * removes itself after its flight.
 */
#include "Board/Specials/FlyDragon.h"

#include <utility>

#include "Board/BoardLayout.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/Effects.h"
#include "KRKit/KRSupport/KRSkeletonDataCache.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/animation/Skeleton.h"

using namespace engine;
using namespace engine::actions;
using BubbleFrames::named;
using korvane::KRRandomHelper;
using korvane::resInt;
using korvane::resNumber;
using korvane::resPoint;

namespace FlyDragon {

namespace {

constexpr int kDragonZ = 2;

Skeleton* createDragon() {
    return Skeleton::create(KRSkeletonDataCache::sharedInstance()->getSkeletonDataWithType(SkeletonType::FlyDragon,
                                                                                           resNumber(0.53f, 0.87f)));
}

void enableBubbleDragonSprite(Bubble& bubble, bool visible) {
    if (Node* mark = bubble.getAttachment(Attachment::FlyMark)) mark->setVisible(visible);
}

Skeleton* createSkarnelAnimation(Bubble& bubble) {
    Skeleton* dragon = bubble.attach(Attachment::FlyDragon, createDragon(), kDragonZ);
    if (dragon) dragon->setPosition(Point(bubble.getContentCenter().x + resInt(2, 2), resInt(4, 6)));
    // If no skeleton could be made, the mark stays visible, so a marked bubble still shows its
    // dragon.
    enableBubbleDragonSprite(bubble, !dragon);
    return dragon;
}

Action* flyOffScreen(Point from) {
    // Each call draws anew, so the end and both control points get drops of their own, and the
    // curves vary.
    const auto drop = [](float phoneLeast, float phoneMost, float tabletLeast, float tabletMost) {
        return KRRandomHelper::randomIntBetween(resInt(phoneLeast, tabletLeast), resInt(phoneMost, tabletMost));
    };
    const float endX = KRRandomHelper::randomBool() ? resNumber(-120, -200) : resNumber(868, 1750);
    const float swing = isTabletScreen() ? 2.0f / 3 : 2;
    const Point end{endX, from.y - drop(300, 400, 400, 600)};
    const Point first{endX, from.y - drop(150, 300, 300, 500)};
    // On a phone this control point lies twice as far out as the end: from x 320 to 868 it is 320
    // + 2 * 548 = 1416, which swings the dragon out past the end and back. On a tablet it lies two
    // thirds of the way.
    const Point second{from.x + swing * (endX - from.x), from.y - drop(300, 400, 400, 600)};
    return sineInOut(bezierTo(1.6f, first, second, end));
}

} // namespace

void addFlyMark(Bubble& bubble) {
    if (Sprite* mark = bubble.attachSprite(Attachment::FlyMark, named("bubble_flydragon"), kDragonZ)) {
        mark->setPosition(bubble.getContentCenter() + resPoint({0.9f, 12.8f}, {0.6f, 23}));
    }
}

void doSkarnelStaticAnimation(Bubble& bubble) {
    bubble.detach(Attachment::FlyDragon);
    enableBubbleDragonSprite(bubble, true);
}

void doSkarnelBubbleFlyAnimation(Bubble& bubble) {
    if (Skeleton* dragon = createSkarnelAnimation(bubble)) dragon->playLoop("SkarnelBubbleFly");
}

void doSkarnelWaitAnimation(Bubble& bubble, std::function<void()> onEnd) {
    Skeleton* dragon = createSkarnelAnimation(bubble);
    if (dragon) dragon->playOnce(KRRandomHelper::randomBool() ? "SkarnelWait1" : "SkarnelWait2", std::move(onEnd));
}

void doClearFlyBubbleAnimation(Node& layer, Point from) {
    // Lowered before the flight is built, because the whole curve is measured from this point.
    from.y -= resNumber(30, 70);
    if (Skeleton* dragon = addAt(layer, createDragon(), from, BoardZ::kFalling)) {
        dragon->playLoop("SkarnelOnlyFly");
        dragon->runAction(sequence(flyOffScreen(from), removeSelf()));
    }
}

} // namespace FlyDragon
