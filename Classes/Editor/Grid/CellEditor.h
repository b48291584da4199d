#pragma once

#include "Board/Rules/BubbleModel.h"

class BubbleMenuSprite;
class EditGrid;
class LockMenuSprite;

/// What taps do to the grid: one on a cell selects it, and one on the palette then changes that cell.
/// Without a selection the palette does nothing, and a change that is refused keeps the selection.
class CellEditor {
public:
    enum class Side { Left, Right };

    explicit CellEditor(EditGrid& grid) : grid_(grid) {}

    /// Selects the cell; when it is selected already, strips it by one step.
    void bubbleItemCallBack(BubbleMenuSprite& cell);

    void bubbleMenuCallBack(BubbleColor kind);
    /// Puts a cover on or takes it off, unless another is in the way.
    void coverMenuCallBack(BubbleProps cover);
    void fogMenuCallBack() { coverMenuCallBack(BubbleProps::Fog); }
    void iceMenuCallBack() { coverMenuCallBack(BubbleProps::Ice); }
    void limitIceMenuCallBack() { coverMenuCallBack(BubbleProps::LayeredIce); }
    void giftMenuCallBack() { coverMenuCallBack(BubbleProps::Gift); }
    void flyMenuCallback() { coverMenuCallBack(BubbleProps::Fly); }
    void openCloseMenuCallBack(BubbleOpenCloseStatus status);
    /// Keeps the selection, so that further taps turn the piece.
    void lockMenuItemCallBack(LockMenuSprite& button);
    void doubleColorMenuCallBack(Side side, BubbleColor color);
    void noneMenuCallBack();

    /// Gives each plain colour of the whole grid another at random, and no two the same.
    void changeColorCallBack();

private:
    BubbleMenuSprite* shownSelection() const;
    void strip(BubbleMenuSprite& cell);

    EditGrid& grid_;
};
