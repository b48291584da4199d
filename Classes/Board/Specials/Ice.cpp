#include "Board/Specials/Ice.h"

void Ice::createLimitIceArmature(Bubble&) {}

void Ice::doIceRemoveAction(Bubble&) {}

void Ice::playIceEffect(const Bubble&) {}
