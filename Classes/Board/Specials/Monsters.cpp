#include "Board/Specials/Monsters.h"

void Monsters::hideOrShow(Bubble&, bool) {}

void Monsters::checkMonsterToWait() {}
