/*
 * Turns boards written as text into the layers of a level record, and a grid back into text. Each
 * cell becomes one code per layer, and the letter tables serve both directions, so a change to a
 * table alters what tests write and what they read.
 */
#include "tests/Board/BoardText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "Board/Grid/BubbleGrid.h"
#include "Foundation/Config/LevelCfg.h"

namespace test {
namespace {

// In each of these a letter's place is its code.
constexpr std::string_view kKinds = ".PRYBVG#oA_L123*T)(x?__C<{}>_Q+-cpHgD";
// An underscore holds the place of a code without a letter: f is 2 and i is 7.
constexpr std::string_view kProps = "__f____irwIg";
constexpr std::string_view kFaces = "_oc";

using CellCodes = std::array<int, kLayoutLayers.size()>;

int codeOf(std::string_view letters, char letter) {
    const auto place = letters.find(letter);
    EXPECT_NE(place, letters.npos) << "no such letter: " << letter;
    // An unknown letter fails the test but reads as 0, so the rest of the board is still parsed.
    return place == letters.npos ? 0 : static_cast<int>(place);
}

// The first letter is the kind, and layers that are not named stay 0: "Bf" gives kind 4 and props
// 2, "#:22" kind 7 and lock 22. The letters o and c mean a face only after the first place.
CellCodes parseCell(const std::string& cell) {
    CellCodes codes{codeOf(kKinds, cell[0])};
    std::size_t next = 1;
    if (cell[0] == 'D') {
        codes[toInt(LayoutLayer::DoubleLeft)] = codeOf(kKinds, cell.at(next++));
        codes[toInt(LayoutLayer::DoubleRight)] = codeOf(kKinds, cell.at(next++));
    }
    for (; next < cell.size() && cell[next] != ':'; ++next) {
        const bool isFace = kFaces.find(cell[next]) != kFaces.npos;
        codes[toInt(isFace ? LayoutLayer::OpenClose : LayoutLayer::Props)] =
            codeOf(isFace ? kFaces : kProps, cell[next]);
    }
    if (next < cell.size()) codes[toInt(LayoutLayer::Locks)] = std::stoi(cell.substr(next + 1));
    return codes;
}

std::string toText(const Bubble* bubble) {
    if (!bubble) return ".";
    const auto letter = [](std::string_view letters, auto code) {
        const auto place = static_cast<std::size_t>(code);
        return place < letters.size() ? letters[place] : '_';
    };
    // A gift is written as the colour that it will turn into.
    std::string text(1, letter(kKinds, bubble->has(BubbleProps::Gift) ? bubble->giftToColor : bubble->bubbleColor));
    if (bubble->is(BubbleColor::DoubleColor)) {
        text += {letter(kKinds, bubble->doubleLeftColor), letter(kKinds, bubble->doubleRightColor)};
    }
    // Props come before the face whatever order the test used, so expected rows must be written
    // that way.
    for (const char extra : {letter(kProps, bubble->bubbleProps), letter(kFaces, bubble->openCloseStatus)}) {
        if (extra != '_') text += extra;
    }
    return bubble->bubbleLockProps == 0 ? text : text + ":" + std::to_string(bubble->bubbleLockProps);
}

} // namespace

void writeLayout(const BoardRows& rows, LevelCfg& level) {
    level.setTotalLine(static_cast<int>(rows.size()));
    for (const LayoutLayerKeys& keys : kLayoutLayers) {
        auto* lines = engine::Dictionary::create();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            std::istringstream cells(rows[row]);
            std::string codes;
            for (std::string cell; cells >> cell;) {
                // The row is parsed anew for each layer: "R Bf" gives "2,4" for the kinds and
                // "0,2" for the props.
                codes += (codes.empty() ? "" : ",") + std::to_string(parseCell(cell)[toInt(keys.layer)]);
            }
            lines->setString(std::to_string(row + 1), codes);
        }
        level.setLines(keys.layer, lines);
    }
}

BoardRows toRows(const BubbleGrid& grid) {
    BoardRows rows;
    for (int line = 1; !grid.empty() && line <= grid.getLineIndexOfBottomBubble(); ++line) {
        const int first = rules::getFirstIndexOfLine(line);
        int last = rules::getFirstIndexOfLine(line + 1) - 1;
        while (last >= first && !grid.at(last)) --last;
        std::string row;
        for (int cell = first; cell <= last; ++cell)
            row += (cell > first || line % 2 == 0 ? " " : "") + toText(grid.at(cell));
        rows.push_back(row);
    }
    return rows;
}

} // namespace test
