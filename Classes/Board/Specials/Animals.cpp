/*
 * Frees the animals of a level and ends the board once the last is saved. Counting goes through
 * the delegate, and finishing is retried from the shot's callback while something holds up the
 * end.
 */
#include "Board/Specials/Animals.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

void Animals::createDragonArmature(Bubble& animal) {
    constexpr int kDragonZ = 3;
    animal.attachKindLoop("SaveDragon", "DragonWait", kDragonZ);
}

bool Animals::addCheckAnimalNumber() {
    const bool isLast = board_.delegate.checkAnimalsSaved();
    // The flag is only ever added to, so a later call that returns false cannot clear it.
    isEndNoChnageShotBubble_ |= isLast;
    return isLast;
}

void Animals::doDragonAction(Bubble& animal) {
    animal.bubbleColor = BubbleColor::FreedAnimal;
    animal.oufOfBound = true;
    board_.delegate.addAnimals(board_.page.screenPositionOf(animal));
    board_.falling.createBubblePhysicsSprite(animal);
    animal.runAction(engine::actions::after(0.2f, [this, &animal] { enableDragonArmature(animal); }));
}

void Animals::enableDragonArmature(Bubble& animal) {
    // The dragon goes with its bubble; the body that fell in its place is a picture of its own.
    board_.page.removeBubble(animal);
}

void Animals::freeAtOnce(Bubble& animal) {
    addCheckAnimalNumber();
    doDragonAction(animal);
    board_.page.removeBubble(animal);
}

void Animals::finishIfSaved() {
    if (isAnimalSaveComplete_) animalSaveComplete();
}

void Animals::animalSaveComplete() {
    board_.layer.setTouchEnabled(false);
    // A shot still in the air is taken out first, so that it cannot land on a finished board.
    board_.shot.abandon();
    board_.guide.hide();
    if (board_.shotCountBubbles.holdsUpTheEnd()) {
        // The flag makes the next bubbleAddCallBack with no shot in the air try again through
        // finishIfSaved.
        isAnimalSaveComplete_ = true;
    } else if (board_.flow.setGameOverPending()) {
        board_.page.checkBubbleDownPosition();
    }
}
