#include "Board/Specials/DoubleColors.h"

void DoubleColors::doDoubleBubbleArmature(Bubble&) {}
