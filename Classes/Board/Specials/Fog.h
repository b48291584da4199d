#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Fog hides the colour of a bubble until something lands or is cleared next to it.
class Fog : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Lifts the fog around a cell.
    void doFogAction(int index);
    /// False when the bubble had none.
    bool removeFog(Bubble& bubble);
};
