#include "Board/Falling/PurBalls.h"

#include <box2d/b2_body.h>

#include <utility>

#include "Board/Board.h"
#include "Board/Falling/BodySprite.h"
#include "Board/Falling/KREasyBox2d.h"
#include "Board/Visuals/Effects.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace engine::actions;
using korvane::resPoint;
using enum PurBallKind;

namespace {

constexpr struct {
    BodyName bodyName;
    const char* wait;
    const char* hit;
} kKinds[] = {
    {BodyName::FurballTwo, "GreenBeeWait", "GreenBeeHit"},
    {BodyName::FurballFifth, "PurpleBeeWait", "PurpleBeeHit"},
    {BodyName::FurballDouble, "YellowBeeWait", "YellowBeeHit"},
};

const auto& lookOf(PurBallKind kind) {
    return kKinds[toInt(kind) - toInt(Green)];
}

/// The curve on which each slot is reached from outside the screen: start, two control points, end.
constexpr struct {
    Point phone[4];
    Point tablet[4];
} kEntries[PurBalls::kSlotCount] = {
    {{{800, 530}, {400, 380}, {300, 280}, {125, 350}}, {{1600, 900}, {800, 700}, {600, 400}, {345, 575}}},
    {{{-100, 530}, {100, 430}, {200, 280}, {250, 280}}, {{-100, 900}, {200, 700}, {400, 500}, {560, 430}}},
    {{{-100, 430}, {100, 430}, {300, 230}, {505, 290}}, {{-100, 800}, {200, 700}, {600, 400}, {960, 410}}},
    {{{800, 530}, {750, 430}, {650, 350}, {545, 400}}, {{1600, 900}, {1500, 600}, {1300, 450}, {1015, 665}}},
    {{{-100, 530}, {200, 430}, {400, 230}, {650, 325}}, {{-100, 900}, {400, 700}, {800, 400}, {1200, 490}}},
};

Point entryPoint(int slot, int point) {
    return resPoint(kEntries[slot].phone[point], kEntries[slot].tablet[point]);
}

int drawOne(const std::vector<int>& slots) {
    return slots[Random::shared().lrand48() % slots.size()];
}

} // namespace

std::vector<int> PurBalls::slotsOf(PurBallKind kind) const {
    std::vector<int> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (balls_[slot].kind == kind) slots.push_back(slot);
    }
    return slots;
}

bool PurBalls::isFlyingIn(int slot) const {
    return balls_[slot].body && !balls_[slot].body->getBody()->IsEnabled();
}

void PurBalls::addOrUpgrade() {
    if (count(None) > 0) return createRedPurBall(drawOne(slotsOf(None)), Green);

    const bool hasGreen = count(Green) > 0;
    std::vector<int> candidates = slotsOf(hasGreen ? Green : Purple);
    if (candidates.empty()) return;
    int slot = drawOne(candidates);
    while (isFlyingIn(slot) && candidates.size() > 1) {
        std::erase(candidates, slot);
        slot = drawOne(candidates);
    }
    changePurBallAction(slot, hasGreen ? Purple : Yellow);
}

void PurBalls::sendBestAway() {
    for (const PurBallKind kind : {Yellow, Purple, Green}) {
        if (count(kind) == 0) continue;
        const PurBall ball = std::exchange(balls_[drawOne(slotsOf(kind))], {});
        if (ball.bee) {
            ball.bee->stopAllActions();
            ball.bee->stopAnimation();
        }
        if (BodySprite* body = ball.body) {
            body->stopAllActions();
            body->getBody()->SetEnabled(false);
            body->runAction(sequence(sineIn(moveTo(0.5f, {body->getPositionX(), board_.metrics.windowHeight})),
                                     call([this, body] { board_.physics.destroy(*body); })));
        }
        return;
    }
}

void PurBalls::createRedPurBall(int slot, PurBallKind kind) {
    PurBall& ball = balls_[slot];
    ball.kind = kind;
    ball.body = KREasyBox2d::createStaticCircle(board_.physics.getWorld(), entryPoint(slot, 0), "GameLayer/red_1.png");
    if (!ball.body) return;
    ball.body->setOpacity(0);
    ball.body->getBody()->SetEnabled(false);
    ball.body->userData.bubbleScore = slot;
    ball.bee = addAt(*ball.body, createArmature("ScoreBee"), ball.body->getContentCenter(), 0);
    board_.layer.addChild(ball.body, BoardZ::kShooter);
    applyKind(slot);
    doBallMoveActions(slot);
}

void PurBalls::doBallMoveActions(int slot) {
    Action* flight = sineOut(bezierTo(0.8f, entryPoint(slot, 1), entryPoint(slot, 2), entryPoint(slot, 3)));
    balls_[slot].body->runAction(sequence(flight, call([this, slot] { ballMoveActionCallBack(slot); })));
}

void PurBalls::ballMoveActionCallBack(int slot) {
    BodySprite& body = *balls_[slot].body;
    body.getBody()->SetEnabled(true);
    if (body.userData.bodyName != lookOf(balls_[slot].kind).bodyName) applyKind(slot);
}

void PurBalls::changePurBallAction(int slot, PurBallKind kind) {
    balls_[slot].kind = kind;
    if (!isFlyingIn(slot)) applyKind(slot);
}

void PurBalls::applyKind(int slot) {
    const PurBall& ball = balls_[slot];
    if (ball.body) ball.body->userData.bodyName = lookOf(ball.kind).bodyName;
    if (ball.bee) ball.bee->playLoop(lookOf(ball.kind).wait);
}

void PurBalls::doBullHitAction(int slot) {
    const PurBall& ball = balls_[slot];
    if (!ball.bee) return;
    ball.bee->playOnce(lookOf(ball.kind).hit);
    ball.bee->stopAllActions();
    ball.bee->runAction(after(0.22f, [this, slot] { applyKind(slot); }));
}
