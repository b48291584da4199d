#include "Board/Specials/Rings.h"

void Rings::armTurn() {}

void Rings::doAroundBubbleAction() {}
