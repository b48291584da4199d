#include "Board/Specials/Gifts.h"

void Gifts::checkGiftBubbleAround(const Bubble&) {}
