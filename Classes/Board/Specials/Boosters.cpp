#include "Board/Specials/Boosters.h"

void Boosters::addBoosterLook(Bubble&) {}

void Boosters::beginWithBoosterEffect(BoostType) {}

void Boosters::useBooster(BoostType) {}

void Boosters::cancleBooster() {}

void Boosters::changeBoosterLayerWhenShot(BoostType) {}

void Boosters::changeBubbleProps(BubbleProps) {}

void Boosters::dealWithMagicalBall(Bubble&, int) {}
