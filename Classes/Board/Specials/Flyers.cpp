#include "Board/Specials/Flyers.h"

void Flyers::addFlyMark(Bubble&) {}

bool Flyers::holdBack(Bubble&, bool) {
    return false;
}

void Flyers::doDropFlyBubblesAction() {}

void Flyers::removeBubbleFlyDragon(Bubble&) {}

void Flyers::checkBubbleToDoWait() {}

void Flyers::waitAnimationEnd(Bubble&) {}

void Flyers::stopFlyBubbleAniamtion() {}
