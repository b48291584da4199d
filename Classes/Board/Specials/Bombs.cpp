/*
 * Draws the bombs and runs the delayed blasts of bombs, energy shots and fire shots. A bomb is
 * marked, counted as a blast, hidden, and cleared with its area after a short delay. Energy and
 * fire shots are begun by the landing and only carried out here. All of them end in
 * Blasts::finish.
 */
#include "Board/Specials/Bombs.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;
using BubbleFrames::named;

namespace {

// The layers are attached in this order. A turning time of 0 marks a picture that stands still,
// here the cap.
constexpr struct {
    Attachment slot;
    const char* picture;
    /// For one turn; see spin().
    float seconds;
} kLayers[] = {{Attachment::KindBack, "bubble_bomb_light2", 8},
               {Attachment::KindMiddle, "bubble_bomb_light1", -8},
               {Attachment::KindCap, "bubble_bomb_up", 0}};

} // namespace

void Bombs::addBombSprites(Bubble& bomb) {
    for (const auto& layer : kLayers) bomb.attachSprite(layer.slot, named(layer.picture), 1);
    showBubbleBombAnimaiton(bomb, true);
}

void Bombs::showBubbleBombAnimaiton(Bubble& bomb, bool visible) {
    for (const auto& layer : kLayers) {
        Node* sprite = bomb.getAttachment(layer.slot);
        if (!sprite) continue;
        sprite->setVisible(visible);
        // Old turns are stopped even when showing, so reshowBombAnimation finds no running action
        // and starts exactly one.
        sprite->stopAllActions();
    }
    if (visible) reshowBombAnimation(bomb);
}

void Bombs::reshowBombAnimation(Bubble& bomb) {
    for (const auto& layer : kLayers) {
        Node* sprite = bomb.getAttachment(layer.slot);
        // A layer that is already turning is skipped, so this can be called repeatedly without
        // adding turns.
        if (sprite && layer.seconds != 0 && sprite->getActionCount() == 0) spin(sprite, layer.seconds);
    }
}

Bubble* Bombs::checkWhetherHaveBombBubble(int index) const {
    return board_.grid.firstBoundNeighbourOf(index, BubbleColor::Bomb);
}

void Bombs::doBombBubbleAction(int index) {
    int order = 0;
    for (Bubble* neighbour : board_.grid.neighboursOf(index)) {
        // Only bombs use up an order: with a plain bubble between two of them, they still get 0
        // and 1.
        if (neighbour->is(BubbleColor::Bomb)) doBubbleBomb(*neighbour, order++);
    }
}

void Bombs::doBubbleBomb(Bubble& bomb, int order) {
    // Bombs can reach each other through their areas; the mark lets each go off once and ends such
    // a chain.
    if (std::exchange(bomb.haveDoBomb, true)) return;
    board_.flyers.removeBubbleFlyDragon(bomb);
    board_.blasts.begin(bomb);
    board_.effects.doBombBubbleEffect(bomb, order);
    bomb.hideForGood();
    bomb.runAction(after(0.16f, [this, &bomb] { doBombBubbleCallAction(bomb); }));
}

void Bombs::doBombBubbleCallAction(Bubble& bomb) {
    board_.blasts.clearArea(bomb);
}

void Bombs::doEnergyBubbleAction(Bubble& shot) {
    board_.blasts.clearArea(shot);
}

void Bombs::doFireBubbleAction(Bubble& shot) {
    // Unlike the energy shot, fire clears no area here. The set holds just the shot, which has to
    // be marked by hand.
    shot.isClear = true;
    board_.clearing.dealComboTimes(shot, {&shot}, true);
    board_.blasts.finish(shot);
}
