#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"
#include "engine/core/Containers.h"

/// Fog hides the colour of a bubble until something lands or is cleared next to it.
class Fog : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Lifts the fog around a cell.
    void doFogAction(int index);
    /// The fogged bubbles next to a cell.
    engine::Vector<Bubble> checkFogBubbls(int index) const;
    /// False when the bubble had none.
    bool removeFog(Bubble& bubble);
};
