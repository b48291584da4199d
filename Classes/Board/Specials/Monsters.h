#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// The faces that open and close after every shot. A closed bubble neither matches nor goes off.
class Monsters : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// On every frame, for each bubble with a face.
    void hideOrShow(Bubble& bubble, bool isInView);
    void checkMonsterToWait();
    /// Opens a closed face, and closes an open one.
    void doMonsterFaceChangeArmature(Bubble& bubble);

private:
    /// The face shows its new state.
    void monsterChangeAction(Bubble& bubble);
};
