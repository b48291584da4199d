#pragma once

#include <functional>
#include <map>
#include <utility>

#include "Board/Rules/Cells.h"
#include "Editor/Cells/BubbleMenuSprite.h"
#include "KRKit/KRSupport/KRScrollLayer.h"
#include "engine/input/Menu.h"

/// The scrolling grid of the editing screen, with its selection and its row tools. Between operations every index up
/// to the end of the last line has a cell, and every line has its "--" and "++".
class EditGrid : public engine::Node {
public:
    using Cells = std::map<int, engine::RefPtr<BubbleMenuSprite>>;

    struct Listener {
        std::function<void(BubbleMenuSprite& cell)> cellTapped;
        std::function<void()> linesChanged;
    };

    static EditGrid* create(engine::Size size, Listener listener) {
        return engine::make<EditGrid>(size, std::move(listener));
    }
    EditGrid(engine::Size size, Listener listener);

    /// By index.
    const Cells& getBubbleDic() const { return bubbleDic_; }
    /// Replaces the table alone: the cells must be in the grid already, each with its index as its tag.
    void setBubbleDic(Cells cells) { bubbleDic_ = std::move(cells); }
    /// The kind of each cell, by index; hidden cells have kinds too.
    std::map<int, BubbleColor> getBubbleColorDic() const;
    /// Changes the cells that the table names and whose kind differs, and puts them in their places.
    void setBubbleColorDic(const std::map<int, BubbleColor>& kinds);
    /// Replaces the cell that had the index. After the last of a batch, call completeLines.
    BubbleMenuSprite& addCell(int index, BubbleColor kind);
    /// Fills the gaps with hidden cells, and brings labels, places and the scrolling range up to date.
    void completeLines();
    /// The place depends on the kind too: a drum sits between two lines.
    void placeCell(BubbleMenuSprite& cell) const;

    /// The number of cells in the lines down to this one, which is the first index of the next line.
    static int getBeginIndexOfWithLineNumber(int line) { return rules::getFirstIndexOfLine(line + 1); }
    static int getLastIndexOfLineNumber(int line) { return getBeginIndexOfWithLineNumber(line) - 1; }
    /// Puts every cell in its place, from its index and its kind.
    void refreshBubblePosition();

    /// The highest index with a cell, and with a shown cell; 0 when there is none.
    int getLastIndex() const;
    int getIndexOfLastBubble() const;
    int getLineIndexOfBottomBubble() const;

    /// Null when there is none.
    BubbleMenuSprite* getSelectedCell() const { return selected_; }
    void select(BubbleMenuSprite& cell);
    void clearSelection();

    /// Appends a blue line, and scrolls to it.
    void addRowCallBack();
    void lessRowCallBack();
    /// Removes the line and the next, so that those below keep their shape.
    void lessTwoLinesAction(int line);
    /// Inserts blue lines before the line. After a single one, the cells below flow into lines of the other length.
    void addTwoLinesAction(int line);

    /// The "--" and "++" of each line, in the order of the lines. Labels given here must be in the grid already.
    const engine::Vector<engine::MenuItem>& getLessLineLabelArray() const { return lessLineLabelArray_; }
    void setLessLineLabelArray(engine::Vector<engine::MenuItem> labels) { lessLineLabelArray_ = std::move(labels); }
    const engine::Vector<engine::MenuItem>& getAddLineLabelArray() const { return addLineLabelArray_; }
    void setAddLineLabelArray(engine::Vector<engine::MenuItem> labels) { addLineLabelArray_ = std::move(labels); }

    bool getShowAddLess() const { return showAddLess_; }
    void addLessShowAction();
    bool getAddOneLine() const { return addOneLine_; }
    void addOneTwoAction() { addOneLine_ = !addOneLine_; }

private:
    int lineCount() const;
    void removeCell(int index);
    /// A hidden cell where a line lacks one.
    void addLineLastBubble(int index);
    void moveCell(int from, int to);
    void addRow(int afterLine);
    void lessRow(int line);
    /// Adds what the line shows besides its cells. It stays in place while cells move through it.
    void initAddLessLabels(int line);
    void removeLessAddLabel(engine::MenuItem* label);
    void refreshLineParts();
    void refreshScrollRange();

    Listener listener_;
    engine::RefPtr<korvane::KRScrollLayer> scrollLayer_;
    engine::RefPtr<engine::Menu> cellMenu_;
    Cells bubbleDic_;
    engine::Vector<engine::Node> lineSockets_;
    engine::Vector<engine::MenuItem> lessLineLabelArray_;
    engine::Vector<engine::MenuItem> addLineLabelArray_;
    engine::RefPtr<BubbleMenuSprite> selected_;
    engine::RefPtr<engine::Node> selectionMarker_;
    bool showAddLess_ = false;
    bool addOneLine_ = false;
};
