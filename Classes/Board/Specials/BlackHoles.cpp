#include "Board/Specials/BlackHoles.h"

void BlackHoles::createBlackHoleArmature(Bubble&) {}

Bubble* BlackHoles::checkWhetherHitBlackHole(int) const {
    return nullptr;
}

void BlackHoles::doBlackHoleLevel1Action(Bubble&) {}

void BlackHoles::doHitBlackHoleBomb(Bubble&) {}
