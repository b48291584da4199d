#include "Board/Specials/Obstacles.h"

engine::Vector<Bubble> Obstacles::checkWoodBubbles(int) const {
    return {};
}

void Obstacles::breakWood(Bubble&) {}

bool Obstacles::checkWhetherHaveThornBubble(int) const {
    return false;
}
