#include "Board/Specials/Paint.h"

void Paint::createPaintArmature(Bubble&) {}

Bubble* Paint::checkWhetherHitPaintBubble(int) const {
    return nullptr;
}

void Paint::doPaintBubbleAction(Bubble&) {}

void Paint::doPaintBubbleBombAction(Bubble&) {}
