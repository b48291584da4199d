#include "Board/Specials/RandomColors.h"

void RandomColors::changeRandomBubbleColor(bool) {}
