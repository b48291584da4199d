#include "Board/Specials/Quimbs.h"

void Quimbs::createQuimbsArmature(Bubble&) {}

engine::Vector<Bubble> Quimbs::checkWhetherHitQuimbsBubble(int) const {
    return {};
}

void Quimbs::quimbsBomb(Bubble&) {}
