#include "Board/Specials/LightBombs.h"

void LightBombs::createLightArmature(Bubble&) {}

Bubble* LightBombs::checkWhetherHaveLightBubble(int) const {
    return nullptr;
}

void LightBombs::doLightBombNoIndex(Bubble&) {}

void LightBombs::doLightAction(Bubble&) {}
