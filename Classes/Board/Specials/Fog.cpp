#include "Board/Specials/Fog.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

void Fog::doFogAction(int index) {
    for (Bubble* neighbour : board_.grid.neighboursOf(index)) {
        if (neighbour->has(BubbleProps::Fog)) removeFog(*neighbour);
    }
}

bool Fog::removeFog(Bubble& bubble) {
    if (!bubble.removeFogSprite()) return false;
    auto* puff = addAt(board_.layer, createArmature("fogbomb"), board_.page.screenPositionOf(bubble), BoardZ::kGround);
    if (puff) puff->playOnce("fogbomb", [puff] { puff->removeFromParent(); });
    return true;
}
