/*
 * Drives the level editing screen through taps, key presses and palette callbacks, then compares
 * the cells on the grid or the property list that was saved. A typical test goes from openWith,
 * which fills the manager's record of level 40 and shows the screen, through on, press or tap to
 * lines or save. The record belongs to the shared manager and outlives the screen, so a second
 * open shows what the first one left in it. Cells are numbered through the whole grid, in lines of
 * 11 and 10 by turns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "BuildSettings.h"
#include "Editor/Cells/LockMenuSprite.h"
#include "Editor/LevelEditLayer.h"
#include "Foundation/App/GameApplication.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Util/TextUtil.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Stage.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using enum BubbleColor;
using enum CellEditor::Side;

namespace {

using Fields = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

/// Every value of a level's list; a line of a layer is named like "NewBubbles.2".
Fields fieldsOf(const Dictionary* list, const std::string& prefix = "") {
    Fields fields;
    // A null list counts as an empty one. That ends the recursion, since a value that is a text
    // gives no dictionary to descend into.
    for (const std::string& key : list ? list->keys() : Lines{}) {
        if (const auto* text = list->get<String>(key)) fields[prefix + key] = text->str();
        // Only the nearest key goes in front, which is enough for one level of nesting: line "2"
        // inside "NewBubbles" becomes "NewBubbles.2".
        fields.merge(fieldsOf(list->get<Dictionary>(key), key + "."));
    }
    return fields;
}

Fields readFields(const std::string& path) {
    return fieldsOf(plist::readDictionary(path));
}

template <class T>
void collect(Node* node, std::vector<T*>& found) {
    // A parent is added before its children, so the result follows the order of the tree. Tests
    // that pick a button, box or lock piece by its position depend on this.
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    for (Node* child : node->getChildren()) collect(child, found);
}

/// The real editing screen, with the real package.
class LevelEdit : public testing::Test, protected test::Stage {
protected:
    static constexpr int kLevel = 40;

    LevelEdit() : Stage({768, 1280}) {
        GameApplication::fitResolution();
        TextureCache::shared().setKey(settings::kTextureKey);
        GameConfig::sharedGameConfig()->decryptGameCfg();
    }

    static LevelCfg& record() { return *LevelEditManager::sharedInstance()->getLevelCfgWithLevel(kLevel); }

    void open(int level = kLevel) {
        layer_ = LevelEditLayer::create(level);
        Director::shared().replaceScene(Scene::createWith(layer_), 0);
        step();
    }
    /// Opens a level that has just these values.
    void openWith(const Fields& fields) {
        Dictionary* list = Dictionary::create();
        // Set before the test's own values, so that a test can replace it with "0" to get a level
        // of the older form.
        list->setString("IsNewLevel", "1");
        for (const auto& [key, value] : fields) list->setString(key, value);
        record().init(list);
        open();
    }
    Fields save() {
        EXPECT_TRUE(layer_->saveItemCallBack());
        // Reads the file back from disk instead of asking the record, so a value that was changed
        // but not written makes the test fail.
        return readFields(LevelEditManager::getEditLevelCfgFile(layer_->getLevelCfg()->getLevel()));
    }

    EditGrid& grid() const { return layer_->getGrid(); }
    BubbleMenuSprite* cell(int index) const { return grid().getBubbleDic().at(index); }
    /// Selects a cell by a tap, for the palette to act on.
    CellEditor& on(int index) const {
        // A tap on a cell that is already selected strips something from it, so the old selection
        // has to go first.
        grid().clearSelection();
        tap(cell(index));
        return layer_->getCellEditor();
    }
    /// A digit for each cell.
    Lines lines() const {
        Lines lines;
        for (const auto& [index, cell] : grid().getBubbleDic()) {
            EXPECT_EQ(cell->getTag(), index);
            // Line numbers start at 1: index 0 makes one line, index 11 the second. The indexes
            // have to come in ascending order, because a smaller line number would cut off lines
            // already filled.
            lines.resize(rules::getLineNumberWithIndex(index));
            // Codes above 9 would take two digits here, so tests that use them compare the saved
            // text instead.
            lines.back() += std::to_string(toInt(cell->getBubbleColor()));
        }
        return lines;
    }

    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        collect(scene(), found);
        return found;
    }
    /// The buttons with this text, from the first line down.
    std::vector<Node*> buttons(const std::string& text) const {
        std::vector<Node*> found;
        for (SystemLabel* label : all<SystemLabel>()) {
            if (label->getString() == text) found.push_back(label->getParent());
        }
        return found;
    }
    // If no button has the text, at throws and the test fails here, not at some later comparison.
    void press(const char* key) const { tap(buttons(EditButton::textFor(key)).at(0)); }

    RefPtr<LevelEditLayer> layer_;
};

std::string cellsOf(const Lines& lines) {
    std::vector<int> cells;
    for (const std::string& line : lines) {
        // One character is one cell, so only the codes 0 to 9 can be written this way: {"12", "3"}
        // gives "1,2,3".
        for (const char digit : line) cells.push_back(digit - '0');
    }
    return joinInts(cells);
}

TEST_F(LevelEdit, SavingAShippedLevelUnchangedGivesItsFileAgain) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(test::sourceFolder() + "content/levels")) {
        if (file.path().extension() != ".plist") continue;
        const Fields shipped = readFields(file.path());
        // The number comes from the list itself, so the level opened is the one whose file was
        // just read.
        open(std::stoi(shipped.at("LevelID")));
        EXPECT_EQ(save(), shipped) << file.path();
        ++count;
    }
    // Without this the test would pass on a folder that has no levels in it.
    EXPECT_GT(count, 0);
}

TEST_F(LevelEdit, KeepsKindsThatThePaletteLacksAndALoneBubble) {
    // A text with a single value is an edge case of its own: LevelCfg makes no line out of a flat
    // text such as "1", yet the editor has to keep the bubble.
    for (const char* bubbles : {"21,22,10,35", "3"}) {
        openWith({{"Bubbles", bubbles}});
        EXPECT_EQ(save()["NewBubbles.1"], bubbles);
    }
}

TEST_F(LevelEdit, ConvertsOnlyFlatLevelsOfTheOlderForm) {
    // Lines of the older form have 10 and 9 cells. Each gets a 0 at its end to reach 11 and 10,
    // and the third, which has just one bubble, is filled up with zeros.
    openWith({{"IsNewLevel", "0"}, {"Bubbles", cellsOf({"1111111112", "333333334", "5"})}});
    const Lines converted{"11111111120", "3333333340", "50000000000"};
    EXPECT_EQ(lines(), converted);

    EXPECT_EQ(save()["IsNewLevel"], "1");
    // The record has its lines by now, so clearing the flag must not widen them a second time.
    record().setIsNewLevel(false);
    open();
    EXPECT_EQ(lines(), converted);
}

TEST_F(LevelEdit, LinesWithoutALineCountOpenAsAnEmptyGrid) {
    // There is no TotalLine in this list. The lines are then not turned into a flat text, and the
    // grid starts with no cells.
    auto* bubbles = Dictionary::create();
    bubbles->setString("1", "1,2");
    auto* list = Dictionary::create();
    list->set("NewBubbles", bubbles);
    record().init(list);
    ASSERT_EQ(record().getBubbleString(), nullptr);

    open();
    EXPECT_TRUE(grid().getBubbleDic().empty());
    press("AddRow");
    EXPECT_EQ(lines(), Lines{"44444444444"});
}

TEST_F(LevelEdit, LineLabelsLeaveWholeLinesAndNoSelection) {
    const Lines start{"11111111112", "3333333333", "55555555556", "0000000000"};
    const struct {
        const char* label;
        int line;
        bool addOne;
        Lines expected;
    } cases[] = {
        {"--", 1, false, {"55555555556", "0000000000"}},
        {"--", 2, false, {"11111111112", "0000000000"}},
        {"--", 4, false, {"11111111112", "3333333333", "55555555556"}},
        {"++", 2, false, {"11111111112", "4444444444", "44444444444", "3333333333", "55555555556"}},
        {"++", 4, false, {"11111111112", "3333333333", "55555555556", "4444444444", "44444444444"}},
        {"++", 1, true, {"44444444444", "1111111111", "23333333333", "5555555555", "60000000000"}},
        {"++", 2, true, {"11111111112", "4444444444", "03333333333", "5555555555", "60000000000"}},
    };
    for (const auto& [label, line, addOne, expected] : cases) {
        SCOPED_TRACE(label + std::to_string(line));
        openWith({{"Bubbles", cellsOf(start)}});
        press("NoShowAddLess");
        if (addOne) press("AddTwo");
        on(12);
        tap(buttons(label).at(line - 1));
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(grid().getSelectedCell(), nullptr);
        EXPECT_EQ(buttons("--").size(), expected.size());
        EXPECT_EQ(buttons("++").size(), expected.size());
        // Counts the cells in the scene against the grid's own, so a removed cell that is still
        // shown is noticed.
        EXPECT_EQ(all<BubbleMenuSprite>().size(), grid().getBubbleDic().size());
    }
}

TEST_F(LevelEdit, AnEmptiedGridIsSavedAndCanBeFilledAgain) {
    openWith({{"Bubbles", "1,2,3"}});
    on(0);
    press("LessRow");
    // The grid is already empty here. This press and the next two actions must cope with having no
    // line, no colour and no selected cell.
    press("LessRow");
    press("ChangeColor");
    layer_->getCellEditor().bubbleMenuCallBack(Red);
    EXPECT_EQ(save()["TotalLine"], "0");

    open();
    press("AddRow");
    press("AddRow");
    EXPECT_EQ(lines(), (Lines{"44444444444", "4444444444"}));
    // The title shows the level and, in brackets, its number of lines.
    EXPECT_EQ(buttons("Level 40(2)").size(), 1u);
}

TEST_F(LevelEdit, CellsBehindTheControlsTakeNoTaps) {
    openWith({{"Bubbles", joinInts(std::vector(300, 1))}});
    tap(cell(183));
    EXPECT_EQ(grid().getSelectedCell(), nullptr);
    press("AddRow");
    // The counterpart: a cell of the line just added does take a tap, so the missing selection
    // above is not due to taps failing altogether.
    tap(cell(grid().getLastIndex()));
    EXPECT_EQ(grid().getSelectedCell(), cell(grid().getLastIndex()));
}

TEST_F(LevelEdit, ASecondTapStripsACellStepByStep) {
    openWith({{"Bubbles", "9,9"}, {"Props", "9"}, {"LockProps", "8"}, {"OpenCloseProps", "1"}, {"type", "3"}});
    for (const char* layer : {"NewLocks.1", "NewMonsters.1", "NewFogs.1"}) {
        EXPECT_TRUE(save().contains(layer));
        // The first tap selects the cell and the second strips one layer: the lock, then the open
        // or closed state, then the cover. Each round needs the cell to be unselected when it
        // starts.
        tap(cell(0));
        tap(cell(0));
        EXPECT_FALSE(save().contains(layer));
    }
    // The count comes from the cells with code 9, not from the list that was opened. It falls to 1
    // once the bubble itself is stripped.
    EXPECT_EQ(save()["animals"], "2");
    tap(cell(0));
    tap(cell(0));
    EXPECT_EQ(save()["NewBubbles.1"], "0,9");
    EXPECT_EQ(save()["animals"], "1");
}

TEST_F(LevelEdit, DecorationsToggleUnlessAnotherIsInTheWay) {
    openWith({{"Bubbles", "1,1,1,1,0,1"}, {"Props", "7,2"}, {"OpenCloseProps", "1,1"}});
    // Cell 0 already has cover 7, so the fog is refused and the selection stays. The same cover
    // keeps the cell from becoming a double bubble.
    on(0).coverMenuCallBack(BubbleProps::Fog);
    EXPECT_EQ(grid().getSelectedCell(), cell(0));
    on(0).doubleColorMenuCallBack(Left, Red);
    // Cell 1 has this very cover, so choosing it again takes it off.
    on(1).coverMenuCallBack(BubbleProps::Fog);
    on(2).coverMenuCallBack(BubbleProps::LayeredIce);
    // This kind brings a cover of its own: the cell is saved as bubble 20 with cover 8.
    on(3).bubbleMenuCallBack(Undrawn);
    // An empty cell takes no cover, so its value stays 0.
    on(4).coverMenuCallBack(BubbleProps::Gift);
    on(5).coverMenuCallBack(BubbleProps::Gift);
    // Going from open to closed replaces 1 by 2, while choosing open again on cell 1 clears it.
    // Zeros at the end of a line are not written, which leaves just "2".
    on(0).openCloseMenuCallBack(BubbleOpenCloseStatus::Closed);
    on(1).openCloseMenuCallBack(BubbleOpenCloseStatus::Open);

    Fields saved = save();
    EXPECT_EQ(saved["NewBubbles.1"], "1,1,1,20,0,1");
    EXPECT_EQ(saved["NewFogs.1"], "7,0,10,8,0,11");
    EXPECT_EQ(saved["NewMonsters.1"], "2");
}

TEST_F(LevelEdit, FurtherTapsTurnALockPieceWithinItsFamily) {
    openWith({{"Bubbles", "1,1"}});
    const auto turn = [&](int index, int family, int taps) {
        on(index);
        std::vector<int> codes;
        while (std::ssize(codes) < taps) {
            tap(all<LockMenuSprite>().at(family - 1));
            codes.push_back(cell(index)->getBubbleLockProps());
        }
        return joinInts(codes);
    };
    // A cell without a lock gets the piece the palette has at that moment; on a cell that has one,
    // the piece turns first. Five taps leave family 2 at 8, so cell 1 starts with 8. It then has a
    // lock, so family 7 begins at 35 and comes round to 34 last.
    EXPECT_EQ(turn(0, 2, 5), "7,8,9,7,8");
    EXPECT_EQ(turn(1, 2, 1), "8");
    EXPECT_EQ(turn(1, 7, 6), "35,36,37,38,39,34");
}

TEST_F(LevelEdit, AKindTakesThePiecesOfTheOldKindAway) {
    openWith({{"Bubbles", "21,24"}});
    const auto pieces = [&](int index, const std::string& frame) {
        std::vector<Sprite*> sprites;
        collect(cell(index), sprites);
        // Counts the sprites inside the cell, since a piece left over from the old kind would not
        // show in the cell's code.
        return std::ranges::count_if(sprites, [&](Sprite* sprite) { return sprite->summary().frame == frame; });
    };
    EXPECT_EQ(pieces(0, "BubbleLayer/limit_3.png"), 1);
    EXPECT_EQ(pieces(1, "BubbleLayer/bubble_rocket_center.png"), 2);
    on(0).bubbleMenuCallBack(ThreeMoreShots);
    on(1).bubbleMenuCallBack(Stone);
    EXPECT_EQ(pieces(0, "BubbleLayer/limit_3.png"), 0);
    EXPECT_EQ(pieces(0, "BubbleLayer/bubble_3bubble.png"), 2);
    EXPECT_EQ(pieces(1, "BubbleLayer/bubble_rocket_center.png"), 0);
}

TEST_F(LevelEdit, BothHalvesAlwaysHaveAPlainColour) {
    openWith({{"Bubbles", "2,7,0,36,36,36"}, {"DoubleLeft", "0,0,0,1,9,1"}, {"DoubleRight", "0,0,0,2,2,2"}});
    // The other half keeps the old colour if that was a plain one: 2 becomes 4 and 2. Cells 1 and
    // 2, a stone and an empty cell, have no such colour, so both halves get the new one.
    on(0).doubleColorMenuCallBack(Left, Blue);
    on(1).doubleColorMenuCallBack(Right, Yellow);
    on(2).doubleColorMenuCallBack(Left, Green);
    on(3).doubleColorMenuCallBack(Right, Purple);
    // The list gives 9 for this half, which is not a plain colour, so it is read as none and has
    // to be chosen anew.
    EXPECT_EQ(cell(4)->getDoubleLeftColor(), None);
    on(4).doubleColorMenuCallBack(Left, Yellow);
    // Back to a single kind: the halves are dropped, which is why the saved lines of halves have
    // five values and not six.
    on(5).bubbleMenuCallBack(Stone);

    Fields saved = save();
    EXPECT_EQ(saved["NewBubbles.1"], "36,36,36,36,36,7");
    EXPECT_EQ(saved["NewDoubleLeft.1"], "4,3,6,1,3");
    EXPECT_EQ(saved["NewDoubleRight.1"], "2,3,6,5,2");
}

TEST_F(LevelEdit, ChangingColoursKeepsThemApart) {
    for (const auto& [before, after] : {std::pair{"12345123457", "23456"}, {"12345612347", "123456"}}) {
        openWith({{"Bubbles", cellsOf({before})}});
        press("ChangeColor");
        const std::string line = lines().at(0);
        // The last cell is a stone. It is left out of the set, and checked below to be unchanged.
        const std::set<char> colors(line.begin(), line.end() - 1);
        EXPECT_EQ(std::string(colors.begin(), colors.end()), after);
        // The pattern repeats after five or six cells, so these two had the same colour before the
        // change and must still share one.
        EXPECT_EQ(line[0], line[colors.size()]);
        EXPECT_EQ(line.back(), '7');
    }
}

TEST_F(LevelEdit, SettingsAreWrittenAndJunkIsNot) {
    openWith({{"Bubbles", "9,9"}, {"type", "2"}, {"BubbleOrTime", "2"}, {"goalscore_1", "7"}, {"goalscore", "5"}});
    EXPECT_EQ(save()["type"], "2");
    for (const char* key : {"TimeMode", "RandomColor", "NoHardMode"}) press(key);
    const std::vector<EditBox*> boxes = all<EditBox>();
    tap(boxes.at(0));
    // Letters, signs and the percent mark are dropped, and the 5 is added to the 2 already there:
    // "25".
    EditBox::typeText("x-%s5");
    tap(boxes.at(1));
    EditBox::pressKey(EditBox::Key::Backspace);
    tap(boxes.at(2));
    EditBox::pressKey(EditBox::Key::Backspace);
    // A minus counts only as the first character, so "-4-0" becomes "-40". An emptied box, like
    // the one before, is saved as "0".
    EditBox::typeText("-4-0");
    tap(boxes.at(3));
    // The box stops at eight characters: the 5 that was there and seven nines.
    EditBox::typeText("999999999999");

    Fields saved = save();
    const Fields expected{{"type", "1"},          {"animals", "0"},         {"IsContainColor", "1"},
                          {"IsHardMode", "1"},    {"BubbleOrTime", "25"},   {"goalscore_1", "0"},
                          {"goalscore_2", "-40"}, {"goalscore", "59999999"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(saved[key], value) << key;
}

TEST_F(LevelEdit, AFailedWriteNamesThePathAndKeepsTheEdits) {
    // A plain file with the folder's name keeps the folder from being made, so the save must fail.
    std::ofstream(test::dataFolder() + "EditLevels") << "a file where the folder should be";
    openWith({{"Bubbles", "1,1"}});
    on(1).bubbleMenuCallBack(Stone);
    press("Back");
    wait(1);
    const std::string notice =
        EditButton::textFor("WriteFailed") + "\n" + LevelEditManager::getEditLevelCfgFile(kLevel);
    EXPECT_EQ(buttons(notice).size(), 1u);
    // The notice goes away by itself within these seconds.
    wait(6);
    EXPECT_TRUE(buttons(notice).empty());

    open();
    // The stone, code 7, is still in the manager's record although nothing reached the disk.
    EXPECT_EQ(lines(), Lines{"17000000000"});
}

} // namespace
