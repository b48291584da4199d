#include "Board/Specials/ShotCountBubbles.h"

void ShotCountBubbles::addAdd3Sprites(Bubble&) {}

void ShotCountBubbles::addAddLessBubble(Bubble&) {}

engine::Vector<Bubble> ShotCountBubbles::checkAdd3Bubbles(int) const {
    return {};
}

engine::Vector<Bubble> ShotCountBubbles::checkAddLessBubble(int) const {
    return {};
}

void ShotCountBubbles::addBubbleTimeNumber(Bubble&) {}
