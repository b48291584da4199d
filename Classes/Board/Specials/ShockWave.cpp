#include "Board/Specials/ShockWave.h"

void ShockWave::shockIt(int, int, engine::Point) {}

void ShockWave::doShockActionCallBack(Bubble&) {}
