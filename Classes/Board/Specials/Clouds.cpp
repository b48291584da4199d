#include "Board/Specials/Clouds.h"

void Clouds::createCloudArmature(Bubble&) {}

bool Clouds::checkWhetherHaveCloudBubble(int) {
    return false;
}

void Clouds::doCloudBubbleBombAction(Bubble&) {}

void Clouds::cloudBubbleBombCallBack(Bubble&) {}

void Clouds::dealEndHaveNakedCoudBubble() {}
