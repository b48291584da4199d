/*
 * Bursts a Quimbs bubble and sends out moles that each pick a bubble, fly to it and set it off or
 * clear it. The path runs from quimbsBomb through the scatter, the choice of targets and the
 * flight to the landing, and each mole ends in removeMole. Moles of different bursts share
 * quimbsBombNumber_, which counts them from creation to removal, and claimed_, which keeps two of
 * them off the same group. When the count reaches zero, the claims are dropped and the end of the
 * shot is checked.
 */
#include "Board/Specials/Quimbs.h"

#include <algorithm>
#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/GameAnimationCache.h"
#include "Board/Visuals/QuimbsMole.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;
using namespace engine::actions;
using korvane::KRRandomHelper;

namespace {

constexpr int kMoleCount = 3;
constexpr float kScatterTime = 1;

// Targets that claimTarget prefers to plain ones. Quimbs is not in the list, so without a padlock
// such a bubble is drawn among the plain.
bool isSpecialTarget(const Bubble& bubble) {
    using enum BubbleColor;
    return bubble.is(Bomb, LightBomb, Cloud, Stone, Thorn) || givesShots(bubble.bubbleColor) ||
           bubble.checkWhetherIsRocketBubble() || bubble.hasPadlock();
}

bool hasGoneOff(const Bubble& bubble) {
    return bubble.haveDoBomb || bubble.isLightBubbleBomb || bubble.isCloudBomb || bubble.isRocketBomb;
}

Action* scatter(Point from, float reach) {
    // Drawn once, so the whole curve is mirrored together and not point by point.
    const float side = KRRandomHelper::randomBool() ? 1 : -1;
    Point points[3];
    for (Point& point : points)
        point = from + Point{KRRandomHelper::randomFloat(reach), KRRandomHelper::randomFloat(reach)} * side;
    return sineOut(bezierTo(kScatterTime, points[0], points[1], points[2]));
}

} // namespace

void Quimbs::createQuimbsArmature(Bubble& quimbs) {
    quimbs.attachKindLoop("QuimbsCoop", "QuimbsWait", 1);
}

void Quimbs::quimbsArmatureBomb(Bubble& quimbs) {
    if (auto* coop = quimbs.getAttachment<Armature>(Attachment::KindArmature)) coop->playOnce("QuimbsBomb");
}

Vector<Bubble> Quimbs::checkWhetherHitQuimbsBubble(int index) const {
    return board_.grid.boundNeighboursOf(index, BubbleColor::Quimbs);
}

void Quimbs::doQuimbsBombAction(int index) {
    if (Bubble* quimbs = board_.grid.at(index); quimbs && quimbs->is(BubbleColor::Quimbs)) quimbsBomb(*quimbs);
}

void Quimbs::quimbsBomb(Bubble& quimbs) {
    // A mole may land on a Quimbs bubble that has already burst, which must not release a second
    // set.
    if (std::exchange(quimbs.isQuimbsBomb, true)) return;
    board_.flyers.removeBubbleFlyDragon(quimbs);
    board_.effects.doHollowParticleAction(quimbs);
    board_.page.removeBubble(quimbs);
    doQuimbsFlyAction(quimbs);
}

void Quimbs::doQuimbsFlyAction(Bubble& quimbs) {
    // Taken from the cell, since the bubble itself has already been removed from the page.
    const Point start = board_.page.toScreen(board_.page.centreOf(quimbs.index));
    Vector<QuimbsMole> quimbsMoles;
    for (int number = 0; number < kMoleCount; ++number) {
        QuimbsMole* mole = addAt(board_.layer, QuimbsMole::create(), start, BoardZ::kFront);
        mole->setQuimbsBubbleIndex(quimbs.index);
        mole->runAction(scatter(start, board_.metrics.diameter));
        quimbsMoles.push_back(mole);
        // Counted by the mole, so that the end waits for the last of them.
        addQuimbsBombNumber();
    }
    // The bubble has left the board, but the later steps hand it on until the last mole needs it
    // for dropLoose. The RefPtr keeps it alive until then.
    board_.runLater(kScatterTime,
                    [this, quimbsMoles, source = RefPtr(&quimbs)] { quimbsMoleBeginFly(*source, quimbsMoles); });
}

void Quimbs::quimbsMoleBeginFly(Bubble& quimbs, const Vector<QuimbsMole>& quimbsMoles) {
    int number = 0;
    for (QuimbsMole* mole : quimbsMoles) {
        if (const Bubble* target = claimTarget()) {
            flyTo(*mole, target->index, number, quimbs);
        } else {
            // A mole without a target is counted off at once, and if it is the last one this
            // already runs the end check.
            removeMole(*mole, quimbs);
        }
        ++number;
    }
}

Bubble* Quimbs::claimTarget() {
    Vector<Bubble> special;
    Vector<Bubble> plain;
    for (Bubble* bubble : board_.grid.lowestLines(board_.metrics.bandLines())) {
        if (bubble->isClear || claimed_.contains(*bubble) || !bubble->checkWhetherBoundBubble()) continue;
        if (isSpecialTarget(*bubble)) {
            // A special bubble that has already gone off is passed over altogether and does not
            // fall back among the plain ones.
            if (!hasGoneOff(*bubble)) special.push_back(bubble);
        } else if (!bubble->isFlyingToIndex && !isRing(bubble->bubbleColor)) {
            plain.push_back(bubble);
        }
    }
    // Plain bubbles are drawn only when no special one is left.
    const Vector<Bubble>& candidates = special.empty() ? plain : special;
    if (candidates.empty()) return nullptr;
    Bubble* target = candidates[KRRandomHelper::randomInt(static_cast<int>(candidates.size()))];
    claimed_.add(*target);
    if (!special.empty() || target->is(BubbleColor::Quimbs)) return target;

    // Clearing a plain bubble takes its colour group along, so the whole group is claimed: with
    // four of a colour together, the next mole cannot draw any of them. This search only looks
    // ahead, so the clearing marks are reset; a bubble with isClear set would be passed over as a
    // target.
    for (Bubble* member : board_.clearing.searchSameColor(*target).list()) {
        claimed_.add(*member);
        member->isClear = false;
        member->doubleClearColor = BubbleColor::None;
    }
    return target;
}

void Quimbs::flyTo(QuimbsMole& mole, int cell, int number, Bubble& quimbs) {
    BubblePage& page = board_.page;
    mole.removeFromParent(false);
    mole.stopAllActions();
    // The mole moves from the layer to the page, and toPage keeps it at the same spot of the
    // screen. From here on it flies in the page's own coordinates, as centreOf gives them.
    addAt(page.getNode(), &mole, page.toPage(mole.getPosition()), PageZ::kEffect);
    addAt(mole, GameAnimationCache::sharedInstance()->createParticle(GameParticle::QuimbsTrail),
          mole.getContentCenter(), -1);

    mole.setFlyToIndex(cell);
    // Flights of 0.70, 0.71 and 0.72 seconds, so the moles of one burst land one after the other.
    mole.runAction(sequence(sineInOut(moveTo(0.7f + 0.01f * number, page.centreOf(cell))),
                            call([this, &mole, source = RefPtr(&quimbs)] {
                                // The action, and with it this capture, may be released while the move ends.
                                // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
                                const RefPtr<Bubble> kept = source;
                                quimbsMoleEndFLy(mole, *kept);
                            })));
}

void Quimbs::quimbsMoleEndFLy(QuimbsMole& mole, Bubble& quimbs) {
    // The cell is looked up again on landing. If it has been emptied meanwhile, the mole just
    // goes; otherwise the hit is for whatever is there now. The target is held because the hit may
    // take it off the board.
    if (const RefPtr<Bubble> target = board_.grid.at(mole.getFlyToIndex())) quimbsSearchBubbleBomb(*target);
    // Counted off only after the hit, so that the end check finds its result on the board.
    removeMole(mole, quimbs);
}

void Quimbs::quimbsSearchBubbleBomb(Bubble& target) {
    // Rockets are known by a check of their own and not by one colour, so they are sorted out
    // before the switch.
    if (target.checkWhetherIsRocketBubble()) return board_.rockets.doRocketBombAction(target);
    switch (target.bubbleColor) {
        case BubbleColor::LightBomb:
            return board_.lightBombs.doLightBombNoIndex(target);
        case BubbleColor::Bomb:
            return board_.bombs.doBubbleBomb(target, 0);
        case BubbleColor::Cloud:
            return board_.clouds.doCloudBubbleBombAction(target);
        case BubbleColor::Quimbs:
            return quimbsBomb(target);
        case BubbleColor::BlackHole:
            return board_.blackHoles.doHitBlackHoleBomb(target);
        case BubbleColor::Stone:
        // These go alone, without a search for a colour group.
        case BubbleColor::Thorn:
            return board_.shot.doBubbleAddAction(target, board_.clearing.clearAlone(target));
        default:
            board_.shot.doBubbleAddAction(
                target, board_.clearing.clearMatch(target, board_.clearing.searchSameColor(target), false));
    }
}

void Quimbs::removeMole(QuimbsMole& mole, Bubble& quimbs) {
    mole.removeFromParent();
    lessQuimbsBombNumber(quimbs);
}

void Quimbs::lessQuimbsBombNumber(Bubble& quimbs) {
    quimbsBombNumber_ = std::max(0, quimbsBombNumber_ - 1);
    // If two bursts overlap, all six moles have to be gone before the end is dealt with.
    if (quimbsBombNumber_ > 0) return;
    claimed_ = {};
    // What hung from the Quimbs bubble is still there if no mole has cleared anything.
    board_.clearing.dropLoose(quimbs);
    board_.clouds.dealEndHaveNakedCoudBubble();
    board_.shot.bubbleAddCallBack();
}
