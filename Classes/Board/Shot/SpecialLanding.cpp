// A landing that makes a match, carries a booster, or touches something that goes off.

#include "Board/Board.h"
#include "Board/Shot/Landing.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

// A match takes precedence over the shot's props: actByProps runs only without one. Both ways end
// in setOffBombs, which closes the landing or leaves that to a blast.
void Landing::landSpecially() {
    collectTouchedShots();
    if (touchesWood_) playEffect(Sfx::WoodExplode);
    if (!quimbs_.empty() && !isMatch()) unmarkGroup();
    for (const Bubble* quimbs : quimbs_) board_.quimbs.doQuimbsBombAction(quimbs->index);
    if (paint_) board_.paint.doPaintBubbleAction(*paint_);

    // The first burst needs no waiting, so a result of 3 from clearMatch passes on 2, and 0 is
    // held at 0 instead of becoming -1.
    if (isMatch()) return setOffBombs(std::max(0, clearMatch() - 1));
    actByProps();
    setOffBombs(0);
}

void Landing::collectTouchedShots() {
    for (const Vector<Bubble>* touched : {&threeMores_, &addLesses_}) {
        for (Bubble* bubble : *touched) {
            // The shots are counted while the bubble is still on the page, and only then is it
            // removed.
            board_.shotCountBubbles.addBubbleTimeNumber(*bubble);
            board_.page.removeBubble(*bubble);
        }
    }
}

void Landing::actByProps() {
    // The calls run on the shot, so that they die with it.
    Board& board = board_;
    Bubble& shot = shot_;
    switch (shot.bubbleProps) {
        case BubbleProps::Energy:
            board.effects.doParticleAction(shot);
            shot.hideForGood();
            // The blast is counted before its delay starts, so the end checks already wait during
            // these 0.3 seconds. If another clear takes the shot away, the delayed call is lost
            // and Blasts::update closes the blast.
            board.blasts.begin(shot);
            shot.runAction(after(0.3f, [&board, &shot] { board.bombs.doEnergyBubbleAction(shot); }));
            return;
        case BubbleProps::Fire:
            // The wood is taken out of both the group and the page first, since the fire blast
            // later clears nothing but the shot.
            removeBrokenWood();
            board.effects.doParticleAction(shot);
            shot.hideForGood();
            board.blasts.begin(shot);
            shot.runAction(after(0.5f, [&board, &shot] { board.bombs.doFireBubbleAction(shot); }));
            return;
        case BubbleProps::Lightning:
            removeBrokenWood();
            shot.stopAllActions();
            shot.hideForGood();
            shot.isLightBubbleBomb = true;
            board.effects.doBombBubbleEffect(shot, index_);
            board.blasts.begin(shot);
            shot.runAction(after(LightBombs::kSweepDelay, [&board, &shot] { board.lightBombs.doLightAction(shot); }));
            return;
        case BubbleProps::MagicBall:
            // The magic ball needs no blast: it recolours and is cleared within this call, so
            // setOffBombs can close the landing at once.
            shot.isClear = true;
            board.boosters.dealWithMagicalBall(shot, bottomLine_);
            board.clearing.dealComboTimes(shot, group_, false);
            return;
        default:
            clearWithoutMatch();
    }
}

void Landing::removeBrokenWood() {
    for (Bubble* wood : brokenWood_) {
        group_.remove(*wood);
        board_.page.removeBubble(*wood);
    }
    brokenWood_.clear();
}

// There are three outcomes: broken wood is cleared together with the shot, wood that is touched
// but not broken costs just the shot, and a thorn alone pops it. Without either, the shot stays
// where it landed.
void Landing::clearWithoutMatch() {
    if (!touchesWood_ && !touchesThorn_) return;
    unmarkGroup();
    isGroupCleared_ = true;
    if (!brokenWood_.empty()) {
        // The matched group is replaced, not extended. With two broken pieces of wood, the new
        // group has three members.
        group_ = {&shot_};
        for (Bubble* wood : brokenWood_) group_.add(*wood);
        shot_.isClear = true;
        board_.clearing.dealComboTimes(shot_, group_, false);
    } else if (touchesWood_) {
        board_.clearing.removeBubbleFromLayerBubbles(shot_, true, {&shot_}, {});
        board_.combo.addComboTimes(false);
    } else {
        popOnThorn();
    }
}

int Landing::clearMatch() {
    isGroupCleared_ = true;
    return board_.clearing.clearMatch(shot_, group_, true);
}

void Landing::setOffBombs(int bursting) {
    // A colour shot clears its group even without a match. The flag keeps a group that clearMatch
    // or clearWithoutMatch has dealt with from being cleared twice.
    if (shot_.has(BubbleProps::Color) && !isGroupCleared_) {
        isGroupCleared_ = true;
        for (Bubble* member : group_.list()) member->isClear = true;
        board_.clearing.dealComboTimes(shot_, group_, true);
    }

    if (touchesLightBomb()) board_.lightBombs.doLightBombAction(lightBombCell_);
    if (touchesBomb_) board_.bombs.doBombBubbleAction(index_);

    // A blast closes the landing itself. There is none if the match has sent a touched bomb flying.
    const bool awaitsBlast =
        touchesLightBomb() || touchesBomb_ || shot_.has(BubbleProps::Energy, BubbleProps::Fire, BubbleProps::Lightning);
    // When a blast is running, Blasts::finish makes this call later, after the blast has left the
    // count.
    if (!awaitsBlast || !board_.blasts.isRunning()) board_.shot.doBubbleAddAction(shot_, bursting);
}
