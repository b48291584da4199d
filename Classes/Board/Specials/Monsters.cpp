/*
 * Plays the waiting and changing clips of bubbles whose face opens and closes. Two flags on the
 * bubble steer this: isOpenCloseWait is set while the waiting loop runs, and isOpenCloseChange
 * while a change is shown, which keeps the loop from starting. A change stops the loop first, and
 * 0.44 seconds later both flags are cleared, so that the next hideOrShow in view can start it
 * again.
 */
#include "Board/Specials/Monsters.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "KRKit/Util/KRRandomHelper.h"

using namespace engine;
using namespace engine::actions;
using korvane::KRRandomHelper;

namespace {

Armature* monsterOf(const Bubble& bubble) {
    return bubble.getAttachment<Armature>(Attachment::Monster);
}

/// The still mark stays where the armature is missing.
Armature* createMonsterArmature(Bubble& bubble) {
    constexpr int kMonsterZ = 3;
    Armature* monster = monsterOf(bubble);
    if (!monster) monster = bubble.attach(Attachment::Monster, createArmature("Monster"), kMonsterZ);
    if (!monster) return nullptr;
    if (isTabletScreen()) monster->setScale(0.935f);
    monster->setVisible(true);
    bubble.enableMonsterSprite(false);
    return monster;
}

void monsterWaitAction(const Bubble& bubble) {
    Armature* monster = monsterOf(bubble);
    if (!monster || bubble.openCloseStatus == BubbleOpenCloseStatus::None) return;
    monster->playOnce(bubble.isClosed() ? "MonsterClose_Wait" : "MonsterOpen_Wait");
}

void doMonsterWaitArmature(Bubble& bubble) {
    // Called over and over, this starts the loop once. During a change the first test returns
    // before the wait flag is touched.
    if (bubble.isOpenCloseChange || std::exchange(bubble.isOpenCloseWait, true)) return;
    // Between 2.5 and 5 seconds, drawn once for each start of the loop, so that faces do not all
    // move in step.
    const float pause = 2 + KRRandomHelper::randomFloatBetween(0.5f, 3);
    Armature* monster = createMonsterArmature(bubble);
    if (!monster) return;
    monsterWaitAction(bubble);
    // The armature goes with its bubble, and its actions with it.
    monster->runAction(repeatForever(after(pause, [&bubble] { monsterWaitAction(bubble); })));
}

void doMonsterStaticArmature(Bubble& bubble) {
    bubble.isOpenCloseChange = false;
    bubble.isOpenCloseWait = false;
    if (Armature* monster = monsterOf(bubble)) {
        monster->stopAllActions();
        monster->stopAnimation();
    }
}

} // namespace

void Monsters::hideOrShow(Bubble& bubble, bool isInView) {
    if (isInView) return doMonsterWaitArmature(bubble);
    // A change clears the wait flag, so a face that leaves the view in the middle of one is not
    // cut short here.
    if (bubble.isOpenCloseWait) doMonsterStaticArmature(bubble);
}

void Monsters::checkMonsterToWait() {
    for (const auto& [index, bubble] : board_.grid.getBubbles()) {
        if (bubble->openCloseStatus != BubbleOpenCloseStatus::None && bubble->isVisible())
            doMonsterWaitArmature(*bubble);
    }
}

void Monsters::doMonsterFaceChangeArmature(Bubble& bubble) {
    if (bubble.isOpenCloseChange) return;
    doMonsterStaticArmature(bubble);
    // Set only after doMonsterStaticArmature, which clears this flag as well.
    bubble.isOpenCloseChange = true;
    bubble.refreshOpenCloseSprite();
    monsterChangeAction(bubble);
    // The timer runs on the bubble, since the actions of the armature are stopped whenever the
    // face is made still.
    bubble.runAction(after(0.44f, [&bubble] { doMonsterStaticArmature(bubble); }));
}

void Monsters::monsterChangeAction(Bubble& bubble) {
    if (Armature* monster = monsterOf(bubble)) monster->playOnce(bubble.isClosed() ? "Monster_Close" : "Monster_Open");
    const bool isReadyHole = bubble.is(BubbleColor::BlackHole) && bubble.blackHoleLevel == BlackHoleLevel::Ready;
    if (!isReadyHole) return;
    if (bubble.isClosed()) {
        BlackHoles::stopReadyAction(bubble);
    } else {
        BlackHoles::playReadyAction(bubble);
    }
}
