/*
 * Bursts clouds that a landing touches, and clouds that have nothing but other clouds around them.
 * Both ways lead through doCloudBubbleBombAction, whose mark on the cloud lets each burst once.
 */
#include "Board/Specials/Clouds.h"

#include <algorithm>
#include <utility>

#include "Board/Board.h"

using namespace engine;

void Clouds::createCloudArmature(Bubble& cloud) {
    cloud.attachKindLoop("CloudBomb", "CloudBubble_Wait", 1);
}

bool Clouds::checkWhetherHaveCloudBubble(int index) {
    bool touchesCloud = false;
    for (Bubble* neighbour : board_.grid.neighboursOf(index)) {
        // The loop does not stop at the first hit, so every open cloud next to the cell bursts.
        // Closed ones do not count as touched.
        if (!neighbour->is(BubbleColor::Cloud) || neighbour->isClosed()) continue;
        touchesCloud = true;
        doCloudBubbleBombAction(*neighbour);
    }
    return touchesCloud;
}

void Clouds::doCloudBubbleBombAction(Bubble& cloud) {
    if (!std::exchange(cloud.isCloudBomb, true)) board_.bursts.doHollowBubbleClearAction(cloud);
}

void Clouds::cloudBubbleBombCallBack(Bubble& cloud) {
    lessCoundBombCount();
    board_.page.removeBubble(cloud);
    board_.clearing.dealCloudBombTimes(cloud);
}

void Clouds::dealEndHaveNakedCoudBubble() {
    Vector<Bubble> naked = board_.grid.getCloudBubbles().values();
    // All clouds are judged before the first one bursts, so one burst cannot change the verdict on
    // its neighbours.
    std::erase_if(naked, [this](Bubble* cloud) { return !checkWhetherNakedCloudBubble(*cloud); });
    for (Bubble* cloud : naked) doCloudBubbleBombAction(*cloud);
}

bool Clouds::checkWhetherNakedCloudBubble(Bubble& cloud) const {
    // The cloud itself starts the list, so the walk does not return to it.
    Vector<Bubble> checked{&cloud};
    return checkCloudConnectBubble(cloud.index, checked);
}

// Walks through the connected clouds, sharing one list so that it ends. Two clouds touching only
// each other are both naked; a red bubble beside either one makes the answer false for both.
bool Clouds::checkCloudConnectBubble(int index, Vector<Bubble>& checked) const {
    for (const RefPtr<Bubble>& neighbour : board_.grid.neighboursOf(index)) {
        if (!neighbour->is(BubbleColor::Cloud)) return false;
        if (contains(checked, neighbour)) continue;
        checked.push_back(neighbour);
        if (!checkCloudConnectBubble(neighbour->index, checked)) return false;
    }
    return true;
}
