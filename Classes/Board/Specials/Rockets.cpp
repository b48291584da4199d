#include "Board/Specials/Rockets.h"

void Rockets::addRocketSprite(Bubble&) {}

void Rockets::doHitRocketBubbleAction(int) {}

void Rockets::doRocketBombAction(Bubble&) {}

void Rockets::doRocketBombFinish() {}
