/*
 * Bursts the queued bubbles of one clear in two passes. The first sets off bombs and clouds and
 * lets the rest act on their neighbours; the second peels a layer from ice and halves and bursts
 * the others. A Volley passes through both and carries the stagger count and the choice of sounds.
 * Scores are added at once, while the visible pops run as timed actions that end by taking the
 * bubble off the page.
 */
#include "Board/Clearing/Bursts.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

namespace {

/// The pop of a burst, heard a little after its effect.
void playSoundEffect() {
    playEffect(Sfx::ClearBubble);
}

} // namespace

void Bursts::doBubbleClearAction() {
    // Taken first, because a rocket among them starts a clear of its own.
    const Vector<Bubble> listed = std::exchange(downBubbles_, {}).list();
    Volley volley;
    Vector<Bubble> bursting;
    // Finished before anything bursts, so the flags in the volley are complete: an Energy bubble
    // at the end of the list still removes the stagger from the first pop.
    for (Bubble* bubble : listed) {
        volley.hasEnergy |= bubble->has(BubbleProps::Energy);
        volley.hasBomb |= bubble->is(BubbleColor::Bomb);
        // A bomb that has already gone off fails this test and is burst with the ordinary bubbles,
        // so it does not explode twice.
        if (bubble->is(BubbleColor::Bomb) && !bubble->haveDoBomb) {
            board_.bombs.doBubbleBomb(*bubble, 0);
        } else if (bubble->is(BubbleColor::Cloud)) {
            board_.clouds.doCloudBubbleBombAction(*bubble);
        } else {
            affectNeighbours(*bubble);
            bursting.push_back(bubble);
        }
    }
    for (Bubble* bubble : bursting) {
        // A rocket earlier in this list can start a clear that already pops a later member, and
        // isPopping keeps that one from scoring and popping again.
        if (!bubble->isPopping && !peel(*bubble, volley)) burst(*bubble, volley);
    }
}

void Bursts::affectNeighbours(Bubble& bubble) {
    // Read before openIfPadlocked, which may take the padlock away. Ice that was locked when the
    // clear began does not reach the gifts around it.
    const bool isLockedIce = bubble.has(BubbleProps::Ice) && bubble.hasPadlock();
    board_.locks.openIfPadlocked(bubble);
    // A half-matched bubble acts with the colour that was matched, not with its own bubbleColor.
    const BubbleColor color = bubble.isHalfMatched() ? bubble.doubleClearColor : bubble.bubbleColor;
    if (isPlainColor(color)) board_.copies.checkCopyBubbleAround(bubble, color);
    if (!isLockedIce) board_.gifts.checkGiftBubbleAround(bubble);
}

bool Bursts::peel(Bubble& bubble, Volley& volley) {
    const bool isIce = bubble.has(BubbleProps::Ice);
    // Clearing leaves cracked ice and matched halves on the grid and takes the others off, so a
    // bubble that is no longer held has no layer to lose and goes on to burst.
    if (!board_.grid.holds(bubble)) return false;
    // A rocket of the same clear has got to it first.
    if (!isIce && !bubble.isHalfMatched()) return true;
    // Undoes the Leaving state and the action that Clearing gave the bubble, since it stays on the
    // board.
    bubble.bubbleAction = BubbleAction::Resting;
    bubble.bubbleState = BubbleState::OnBoard;
    if (isIce) {
        board_.ice.doIceRemoveAction(bubble);
        if (!std::exchange(volley.hasPlayedIceSound, true)) playEffect(Sfx::IceBlast);
    } else {
        bubble.runAction(after(volley.order++ * Shot::kBurstStep,
                               [this, &bubble] { board_.doubles.doDoubleBubbleArmature(bubble); }));
    }
    return true;
}

void Bursts::burst(Bubble& bubble, Volley& volley) {
    BubblePage& page = board_.page;
    // These were dealt with in Clearing::collect, which hid them, so they go without points and
    // without a place in the stagger.
    if (givesShots(bubble.bubbleColor) || bubble.is(BubbleColor::Paint)) return page.removeBubble(bubble);
    if (!bubble.isThornBomb) board_.combo.addTotalScore(rules::burstPoints(board_.combo.getComboTimes()));

    // These have shown their own end already.
    if (bubble.is(BubbleColor::Wood1) || bubble.has(BubbleProps::Lightning) || bubble.isQuimbsBomb) {
        // Still takes a place in the stagger, so the next pop comes one step later.
        ++volley.order;
        return page.removeBubble(bubble);
    }
    if (bubble.bubbleAction == BubbleAction::Drop) return;
    // A value of -1 means that no rocket line has reached the bubble. Reading it also resets it,
    // so a line's delay is used once.
    const int lineStep = std::exchange(bubble.rocketBombIndex, -1);
    const bool isOnLine = lineStep >= 0;
    if (bubble.has(BubbleProps::Energy, BubbleProps::Fire) || bubble.is(BubbleColor::Bomb) ||
        (bubble.is(BubbleColor::LightBomb) && !isOnLine)) {
        return page.removeBubble(bubble);
    }

    const float step = volley.hasEnergy ? 0 : Shot::kBurstStep;
    // On a rocket line the wait follows the position along the line, otherwise the order in the
    // volley. The bubble at lineStep 2 waits two steps plus 0.1 seconds; with Energy in the volley
    // the steps are 0, so just the 0.1 remains.
    float wait = step * (isOnLine ? lineStep : volley.order);
    if (isOnLine && !bubble.checkWhetherIsRocketBubble()) wait += 0.1f;

    if (bubble.checkWhetherIsRocketBubble() && !bubble.isRocketBomb) {
        // Clearing took the rocket off the grid, so it returns to its old index before it fires.
        board_.grid.add(bubble, bubble.index);
        const auto fire = [this, &bubble] { board_.rockets.doRocketBombAction(bubble); };
        if (!isOnLine) return fire();
        bubble.runAction(after(wait, fire));
    } else if (bubble.is(BubbleColor::LightBomb)) {
        bubble.runAction(after(wait, [this, &bubble] { board_.lightBombs.doLightBombNoIndex(bubble); }));
    } else {
        // The first pop is heard in any case. With Energy or a bomb in the volley the later ones
        // stay silent.
        pop(bubble, wait, volley.order == 0 || !(volley.hasEnergy || volley.hasBomb));
        ++volley.order;
    }
}

void Bursts::pop(Bubble& bubble, float wait, bool isHeard) {
    // Set before the wait and not when the animation starts, because Clearing::hasLeft and the
    // second pass above rely on it to skip this bubble.
    bubble.isPopping = true;
    bubble.runAction(sequence(delay(wait), call([this, &bubble] { board_.flyers.removeBubbleFlyDragon(bubble); }),
                              scaleTo(Shot::kBurstStep, 1.5f),
                              spawn(scaleTo(Shot::kBurstStep, 0.2f), fadeTo(Shot::kBurstStep, 0)),
                              call([this, &bubble] {
                                  board_.ice.playIceEffect(bubble);
                                  board_.page.removeBubble(bubble);
                              })));

    // An unseen copy plays the effect and the sound, since the bubble is gone before they are over. It takes the
    // bubble's place on the goal counter too.
    Bubble* echo =
        addAt(board_.page.getNode(), bubble.clone(bubble.limitIceLevel), bubble.getPosition(), PageZ::kBubble);
    if (!echo) return;
    echo->hideForGood();
    echo->index = bubble.index;
    echo->bubbleState = BubbleState::Leaving;
    // BurstEffects reads these two flags for the combo badge and the rocket line, so the copy
    // needs them to show the same burst.
    echo->isMovingBubble = bubble.isMovingBubble;
    echo->isRocketBomb = bubble.isRocketBomb;
    // The copy takes over the old value and the original is left at true, so the two do not both
    // go on the goal counter.
    echo->isDealClearNumber = std::exchange(bubble.isDealClearNumber, true);
    echo->runAction(sequence(after(wait, [this, echo] { board_.effects.doParticleAction(*echo); }),
                             after(0.15f, [this, echo, isHeard] {
                                 if (isHeard) playSoundEffect();
                                 board_.page.removeBubble(*echo);
                             })));
}

// A cloud is hidden but not taken off the page here, because its burst effect removes it from the
// grid and finishes it through a delayed callback. For other bubbles the points use the same base
// and combo bonus as the number that the effect shows.
void Bursts::doHollowBubbleClearAction(Bubble& bubble) {
    if (bubble.is(BubbleColor::Cloud)) {
        bubble.hideForGood();
        board_.clouds.addCloudBombCount();
        return board_.effects.doHollowParticleAction(bubble);
    }
    board_.combo.addTotalScore(rules::withComboBonus(rules::kPassingScoreBase, board_.combo.getComboTimes()));
    // The effect takes its position from the bubble, so it comes before the removal.
    board_.effects.doHollowParticleAction(bubble);
    board_.page.removeBubble(bubble);
}
