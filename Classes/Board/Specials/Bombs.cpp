#include "Board/Specials/Bombs.h"

void Bombs::addBombSprites(Bubble&) {}

Bubble* Bombs::checkWhetherHaveBombBubble(int) const {
    return nullptr;
}

void Bombs::doBombBubbleAction(int) {}

void Bombs::doBubbleBomb(Bubble&, int) {}

void Bombs::doEnergyBubbleAction(Bubble&) {}

void Bombs::doFireBubbleAction(Bubble&) {}
