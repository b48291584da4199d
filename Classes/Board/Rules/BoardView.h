#pragma once

#include <vector>

#include "Board/Rules/BubbleModel.h"
#include "Board/Rules/Geometry.h"

namespace rules {

/// The bubbles of a board by cell.
class Grid {
public:
    /// Null for an empty cell and for any index outside the grid.
    virtual BubbleModel* at(int index) const = 0;
    /// The highest occupied cell; 0 on an empty board.
    virtual int getIndexOfLastBubble() const = 0;
    /// In the order in which they were put on the board.
    virtual std::vector<BubbleModel*> getModels() const = 0;

    int getLineIndexOfBottomBubble() const { return getLineNumberWithIndex(getIndexOfLastBubble()); }
    /// The lowest pair of rows, counted from 0.
    int getLineNumberOfBottom() const { return getIndexOfLastBubble() / kPairCells; }

protected:
    ~Grid() = default;
};

/// A board as it stands on screen at one moment.
struct BoardView {
    const Grid& grid;
    const BoardMetrics& metrics;
    /// How far the page is lifted: a height on the page plus this is the height on screen.
    float pageY = 0;

    Vec2 centreOnPage(int index) const { return calculateBubblePosition(index, metrics); }
    Vec2 toScreen(Vec2 onPage) const { return {onPage.x, onPage.y + pageY}; }
    Vec2 toPage(Vec2 onScreen) const { return {onScreen.x, onScreen.y - pageY}; }
    Vec2 centreOnScreen(int index) const { return toScreen(centreOnPage(index)); }

    /// Whether a cell is too far above the screen for a match to reach it.
    bool checkWhetherBubbleAboveUp(int index) const {
        return centreOnScreen(index).y > metrics.windowHeight + 2 * metrics.snapDistance;
    }
};

} // namespace rules
