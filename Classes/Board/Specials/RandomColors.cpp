/*
 * Gives each bubble with the RandomColor property a new colour, on the whole board or only in the
 * lowest rows.
 */
#include "Board/Specials/RandomColors.h"

#include "Board/Board.h"

void RandomColors::changeRandomBubbleColor(bool all) {
    const std::vector<BubbleColor>& inPlay = board_.colors.getBubbleColors();
    const int topLine = all ? 1 : board_.grid.getLineIndexOfBottomBubble() - board_.metrics.visibleRows() + 1;
    for (const auto& [index, bubble] : board_.grid.getBubbles()) {
        if (!bubble->has(BubbleProps::RandomColor) || rules::getLineNumberWithIndex(index) < topLine) continue;
        // With a single colour in play there is no other to draw.
        const BubbleColor color =
            inPlay.size() == 1 ? inPlay.front() : board_.colors.drawOtherColor(bubble->bubbleColor);
        bubble->changeRandomColor(color == BubbleColor::None ? BubbleColor::Pink : color);
    }
}
