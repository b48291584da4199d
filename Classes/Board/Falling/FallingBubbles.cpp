/*
 * Turns bubbles into physics bodies, follows them down and scores them. launch() puts each body
 * into one of two lists, for dropped bubbles or for spare shots, and update() scores a body when
 * it sinks low enough or lies still. Scoring destroys the Box2D body but leaves the sprite in its
 * list; dropDestroyed() sweeps those out after the loop, so nothing is erased while a list is
 * being walked.
 */
#include "Board/Falling/FallingBubbles.h"

#include <box2d/b2_body.h>

#include "Board/Board.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Falling/BodySprite.h"
#include "Board/Falling/KREasyBox2d.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using BubbleFrames::named;
using korvane::resNumber;

namespace {

Sprite* addLayer(BodySprite& body, const std::string& frameName) {
    return frameName.empty() ? nullptr : addSprite(body, frameName, body.getContentCenter(), 0);
}

/// Still pictures of what the bubble wore on the board.
void decorate(BodySprite& body, const Bubble& bubble) {
    if (bubble.is(BubbleColor::Bomb)) {
        for (const char* name : {"bubble_bomb_light2", "bubble_bomb_light1", "bubble_bomb_up"}) {
            addLayer(body, named(name));
        }
    } else if (bubble.checkWhetherIsRocketBubble()) {
        if (Sprite* arrow = addLayer(body, named("bubble_rocket_center"))) {
            // Each rocket colour turns the arrow by another 60 degrees, so the second after
            // Rocket0 gets 120. This needs the rocket colours to stay consecutive in the enum.
            arrow->setRotation(60.0f * (toInt(bubble.bubbleColor) - toInt(BubbleColor::Rocket0)));
        }
        addLayer(body, named("bubble_rocket_up"));
    } else if (bubble.is(BubbleColor::DoubleColor)) {
        // The body's own picture is hidden, as the two halves take its place.
        body.setOpacity(0);
        addLayer(body, BubbleFrames::leftHalf(bubble.doubleLeftColor));
        addLayer(body, BubbleFrames::rightHalf(bubble.doubleRightColor));
    }
    addLayer(body, BubbleFrames::face(bubble.openCloseStatus));
}

void dropDestroyed(Vector<BodySprite>& list) {
    // Relies on a destroyed body leaving getBody() null.
    std::erase_if(list, [](const BodySprite* body) { return !body->getBody(); });
}

} // namespace

BodySprite* FallingBubbles::createBubblePhysicsSprite(Bubble& bubble) {
    // Counted before the early return below, so a bubble that never becomes a body still counts
    // for the goal.
    board_.goal.lessToClearBubbleNumber(bubble);
    const Point position = board_.page.screenPositionOf(bubble);
    if (board_.grid.empty() && position.y > board_.metrics.windowHeight - resNumber(92, 187)) {
        board_.combo.addTotalScore(rules::burstPoints(board_.combo.getComboTimes()));
        return nullptr;
    }

    BodySprite* body =
        KREasyBox2d::createDynamicCircle(board_.physics.getWorld(), bubble, position, board_.flow.isGameOverPending());
    // The bubble has already been counted for the goal here, although nothing will fall or score.
    if (!body) return nullptr;
    decorate(*body, bubble);
    launch(*body, BoardZ::kFalling, physicsSprites_);
    return body;
}

void FallingBubbles::addSpareShot(const Bubble& bubble) {
    BodySprite* body = KREasyBox2d::createDynamicEndCircle(board_.physics.getWorld(), bubble, bubble.getPosition());
    if (body) launch(*body, BoardZ::kShooter, endPhysicsSprites_);
}

void FallingBubbles::launch(BodySprite& body, int zOrder, Vector<BodySprite>& list) {
    // The points are fixed at launch, so a later change of the combo does not alter a bubble
    // already in the air.
    body.userData.bubbleScore = rules::fallPoints(board_.combo.getComboTimes());
    body.userData.light = addLayer(body, named("bubble_light"));
    if (body.userData.light) body.userData.light->setOpacity(0);
    board_.layer.addChild(&body, zOrder);
    list.push_back(&body);
}

void FallingBubbles::update() {
    // Dropped bubbles score at the barrels' height, while spare shots sink to the bottom edge
    // first.
    if (!physicsSprites_.empty()) scoreBodies(physicsSprites_, phoneOrTablet(57.5f, 72.5f));
    scoreBodies(endPhysicsSprites_, 0);
}

void FallingBubbles::scoreBodies(Vector<BodySprite>& list, float barrelHeight) {
    for (BodySprite* body : list) {
        // The sprite must catch up with its body first, since the height test and the barrel both
        // use the sprite's position.
        body->followBody();
        // Asleep or tossed with no speed at all, a body lies still: it scores where it is, and no barrel.
        if (body->getBody()->GetLinearVelocity() == b2Vec2_zero) {
            scoreWithoutBarrel(*body);
        } else if (body->getPositionY() < barrelHeight) {
            board_.barrels.doBubbleScoreAction(*body);
            board_.physics.destroy(*body);
        }
    }
    dropDestroyed(list);
}

void FallingBubbles::fixUpDeadLineBubbles() {
    const float deadLine = board_.metrics.windowHeight - resNumber(100, 200);
    // Only dropped bubbles are checked. Spare shots are in the other list and are left to fly.
    for (BodySprite* body : physicsSprites_) {
        if (body->getPositionY() > deadLine) scoreWithoutBarrel(*body);
    }
    dropDestroyed(physicsSprites_);
}

void FallingBubbles::scoreWithoutBarrel(BodySprite& body) {
    // The points are read before the body is destroyed. The caller must sweep its list afterwards.
    board_.combo.addTotalScore(body.userData.bubbleScore);
    board_.physics.destroy(body);
}
