/*
 * Finds the fogged neighbours of a cell, takes their fog off and plays a puff for each on the
 * layer.
 */
#include "Board/Specials/Fog.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

void Fog::doFogAction(int index) {
    for (Bubble* fogged : checkFogBubbls(index)) removeFog(*fogged);
}

engine::Vector<Bubble> Fog::checkFogBubbls(int index) const {
    engine::Vector<Bubble> fogged = board_.grid.neighboursOf(index);
    std::erase_if(fogged, [](const Bubble* neighbour) { return !neighbour->has(BubbleProps::Fog); });
    return fogged;
}

bool Fog::removeFog(Bubble& bubble) {
    // A bubble without fog gets no puff.
    if (!bubble.removeFogSprite()) return false;
    auto* puff = addAt(board_.layer, createArmature("fogbomb"), board_.page.screenPositionOf(bubble), BoardZ::kGround);
    // The puff removes itself when its clip ends.
    if (puff) puff->playOnce("fogbomb", [puff] { puff->removeFromParent(); });
    return true;
}
