#include "Board/Specials/CopyBubbles.h"

void CopyBubbles::checkCopyBubbleAround(const Bubble&, BubbleColor) {}
