/*
 * Opens the gifts next to a bursting bubble. Each vanishes under a burst clip, and 0.6 seconds
 * later it scores and, if still on the board, grows back as the bubble it hid, with giftToColor as
 * its colour.
 */
#include "Board/Specials/Gifts.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/ScoreLabels.h"

using namespace engine;
using namespace engine::actions;

void Gifts::checkGiftBubbleAround(const Bubble& bursting) {
    for (Bubble* neighbour : board_.grid.neighboursOf(bursting.index)) {
        if (neighbour->has(BubbleProps::Gift)) doGiftBubbleBomb(*neighbour);
    }
}

void Gifts::doGiftBubbleBomb(Bubble& gift) {
    // Only the picture shrinks to nothing; the bubble keeps its cell on the grid.
    gift.setScale(0);
    doGiftBubbleArmature(gift);
    gift.runAction(after(0.6f, [this, &gift] { showGiftBonusBubble(gift); }));
}

void Gifts::doGiftBubbleArmature(const Bubble& gift) {
    playClip({"GiftBubble", "GiftBomb", 1}, board_.layer, board_.page.screenPositionOf(gift), BoardZ::kShooter);
    playEffect(Sfx::ClearBubble);
}

void Gifts::showGiftBonusBubble(Bubble& gift) {
    addGiftBubbleScore(gift);
    // One that has left the board during the wait still scores, but does not open.
    if (gift.bubbleState != BubbleState::OnBoard) return;
    gift.runAction(sequence(ease(Easing::In, scaleTo(0.2f, 1.2f), 2), scaleTo(0.2f, 1)));
    if (!gift.has(BubbleProps::Gift)) return;

    gift.changeDisplaySpriteFrame(gift.giftToColor, BubbleProps::None);
    gift.createBubbleArmature();
    // The grid files rings, clouds and black holes when they are added.
    if (!isPlainColor(gift.bubbleColor) && board_.grid.holds(gift)) {
        // It was filed while it was still a gift, so it is taken off and added again under its new
        // colour.
        board_.grid.remove(gift);
        board_.grid.add(gift, gift.index);
    }
}

void Gifts::addGiftBubbleScore(const Bubble& gift) {
    constexpr int kGiftPoints = 50;
    Node* label = createScoreLabel(kGiftPoints, BubbleColor::Purple);
    if (addAt(board_.layer, label, board_.page.screenPositionOf(gift), BoardZ::kFalling))
        floatAway(*label, {0, 0.8f, 1.2f});
    board_.combo.addTotalScore(kGiftPoints);
}
