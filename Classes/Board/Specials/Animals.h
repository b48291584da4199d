#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// The baby dragons that a level of dragon mode is about. One is freed whenever its bubble leaves the board.
class Animals : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createDragonArmature(Bubble& animal);

    /// Has the scene count an animal; once for each. True for the last.
    bool addCheckAnimalNumber();
    /// Lets a counted animal fly off, and its empty bubble fall.
    void doDragonAction(Bubble& animal);
    /// Both of these for one that has not dropped, which is then removed.
    void freeAtOnce(Bubble& animal);

    /// The last one has been counted, so the level can no longer be lost.
    bool getIsEndNoChnageShotBubble() const { return isEndNoChnageShotBubble_; }
    /// The last one has reached the scene's goal while a shot was under way.
    void setIsAnimalSaveComplete(bool isComplete) { isAnimalSaveComplete_ = isComplete; }
    void finishIfSaved();
    /// Finishes the board.
    void animalSaveComplete();

private:
    /// Takes a freed dragon off the board, with its bubble.
    void enableDragonArmature(Bubble& animal);

    bool isEndNoChnageShotBubble_ = false;
    bool isAnimalSaveComplete_ = false;
};
