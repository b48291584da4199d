#pragma once

#include <optional>
#include <vector>

#include "Board/BoardComponent.h"
#include "Board/Rules/ColorBands.h"
#include "engine/core/Containers.h"

/// Knows which colours are in play, those of the lowest rows, and draws the shooter's colours from them.
class ColorDraw : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    const std::vector<BubbleColor>& getBubbleColors() const { return bubbleColors_; }
    /// Starts the list afresh from these bubbles.
    void refreshBubbleColors(const engine::Vector<Bubble>& bubbles);

    BubbleColor randomColor();
    /// Any other colour in play, all equally likely; none when there is no other.
    BubbleColor drawOtherColor(BubbleColor unwanted) const;
    /// Counts a colour as drawn.
    void dealFirstColorRandom(BubbleColor color);

    void setFirstBubbleColor(std::optional<BubbleColor> color) { firstBubbleColor_ = color; }
    BubbleColor drawReadyColor();
    /// The first levels and the tutorials have rules of their own for the second bubble.
    BubbleColor drawWaitColor(std::optional<BubbleColor> handedIn);

    /// Recolours those bubbles of the shooter whose colour has left the board.
    void checkWaitReadyBubbleColor();

private:
    void updateBubbleColors(int lastLine, const Bubble& bubble);
    /// Draws again for as long as the colour is the unwanted one, provided that another is in play.
    BubbleColor redrawUnless(BubbleColor drawn, BubbleColor unwanted);

    std::vector<BubbleColor> bubbleColors_;
    rules::ColorBands bubbleData_;
    std::optional<BubbleColor> firstBubbleColor_;
};

/// Any colour but pink, for when none is in play.
BubbleColor randomSpareColor();
