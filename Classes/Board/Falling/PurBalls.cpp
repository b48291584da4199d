/*
 * Runs the slots of hovering furballs, each a static body with a bee armature on it. Combos fill
 * or raise a slot, misses empty one, and the contact listener reports touches by slot number.
 * purBallKinds_ is what gets counted and changes at once, while body and bee follow through
 * applyKind, which waits for the arrival if a ball is raised in flight. A disabled body marks a
 * ball that is still flying in.
 */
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

// Indexed by kind counted from Green, so the rows must keep the order of the enum. None has no row
// and must not be looked up.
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

// The list must not be empty, or the remainder would divide by zero.
int drawOne(const std::vector<int>& slots) {
    return slots[Random::shared().lrand48() % slots.size()];
}

} // namespace

std::vector<int> PurBalls::slotsOf(PurBallKind kind) const {
    std::vector<int> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (purBallKinds_[slot] == kind) slots.push_back(slot);
    }
    return slots;
}

bool PurBalls::isFlyingIn(int slot) const {
    return purBallSprites_[slot] && !purBallSprites_[slot]->getBody()->IsEnabled();
}

void PurBalls::addOrUpgrade() {
    // Upgrades start once no slot is empty: five calls on an empty board give five Green balls,
    // and the sixth raises one of them to Purple.
    if (count(None) > 0) return createRedPurBall(drawOne(slotsOf(None)), Green);

    const bool hasGreen = count(Green) > 0;
    std::vector<int> candidates = slotsOf(hasGreen ? Green : Purple);
    // Neither Green nor Purple is left, so there is nothing to raise.
    if (candidates.empty()) return;
    int slot = drawOne(candidates);
    // Prefers a ball that has already arrived. If all candidates are in flight, the last one left
    // is taken anyway and changes on landing.
    while (isFlyingIn(slot) && candidates.size() > 1) {
        std::erase(candidates, slot);
        slot = drawOne(candidates);
    }
    changePurBallAction(slot, hasGreen ? Purple : Yellow);
}

void PurBalls::sendBestAway() {
    for (const PurBallKind kind : {Yellow, Purple, Green}) {
        if (count(kind) == 0) continue;
        const int slot = drawOne(slotsOf(kind));
        // The slot is free from here on, so a new ball may fly in while the old one is still
        // leaving.
        purBallKinds_[slot] = None;
        if (const RefPtr<Armature> bee = std::exchange(beeArmatures_[slot], {})) {
            bee->stopAllActions();
            bee->stopAnimation();
        }
        if (const RefPtr<BodySprite> body = std::exchange(purBallSprites_[slot], {})) {
            // This also cancels an unfinished flight, whose arrival callback would look for a
            // sprite in the emptied slot.
            body->stopAllActions();
            body->getBody()->SetEnabled(false);
            body->runAction(sequence(sineIn(moveTo(0.5f, {body->getPositionX(), board_.metrics.windowHeight})),
                                     call([this, body = body.get()] { board_.physics.destroy(*body); })));
        }
        return;
    }
}

void PurBalls::createRedPurBall(int slot, PurBallKind kind) {
    purBallKinds_[slot] = kind;
    BodySprite* body =
        KREasyBox2d::createStaticCircle(board_.physics.getWorld(), entryPoint(slot, 0), "GameLayer/red_1.png");
    purBallSprites_[slot] = body;
    // Without art the slot still counts as filled and can be raised or sent away.
    if (!body) return;
    body->setOpacity(0);
    body->getBody()->SetEnabled(false);
    // The contact listener hands this number back to doBullHitAction.
    body->userData.bubbleScore = slot;
    beeArmatures_[slot] = addAt(*body, createArmature("ScoreBee"), body->getContentCenter(), 0);
    board_.layer.addChild(body, BoardZ::kShooter);
    applyKind(slot);
    doBallMoveActions(slot);
}

void PurBalls::doBallMoveActions(int slot) {
    Action* flight = sineOut(bezierTo(0.8f, entryPoint(slot, 1), entryPoint(slot, 2), entryPoint(slot, 3)));
    purBallSprites_[slot]->runAction(sequence(flight, call([this, slot] { ballMoveActionCallBack(slot); })));
}

void PurBalls::ballMoveActionCallBack(int slot) {
    BodySprite& body = *purBallSprites_[slot];
    body.getBody()->SetEnabled(true);
    // purBallKinds_ already holds the new kind, so the flag merely tells that body and bee have
    // yet to take it.
    if (std::exchange(body.userData.toFlagIndex, None) != None) applyKind(slot);
}

void PurBalls::changePurBallAction(int slot, PurBallKind kind) {
    purBallKinds_[slot] = kind;
    if (isFlyingIn(slot)) {
        // A Green ball raised in flight counts as Purple right away but keeps its Green look until
        // it lands.
        purBallSprites_[slot]->userData.toFlagIndex = kind;
    } else {
        applyKind(slot);
    }
}

void PurBalls::applyKind(int slot) {
    const auto& look = lookOf(purBallKinds_[slot]);
    if (BodySprite* body = purBallSprites_[slot]) body->userData.bodyName = look.bodyName;
    hitActionCallBack(slot);
}

void PurBalls::doBullHitAction(int slot) {
    Armature* bee = beeArmatures_[slot];
    if (!bee) return;
    bee->playOnce(lookOf(purBallKinds_[slot]).hit);
    // A second touch within 0.22 seconds drops the pending return to waiting, so the new hit
    // animation gets its full time.
    bee->stopAllActions();
    bee->runAction(after(0.22f, [this, slot] { hitActionCallBack(slot); }));
}

void PurBalls::hitActionCallBack(int slot) {
    if (Armature* bee = beeArmatures_[slot]) bee->playLoop(lookOf(purBallKinds_[slot]).wait);
}
