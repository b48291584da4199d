#include "Board/Specials/Energy.h"

void Energy::addEnergyBar() {}

void Energy::lessEnergyBar() {}

void Energy::doFullEnergyAction() {}

void Energy::removeEnergySprite() {}
