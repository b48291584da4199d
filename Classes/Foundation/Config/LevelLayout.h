#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Values.h"

// A level's cells lie in lines of 11 and 10 by turns, counted from 1 at the top, and each cell has a code in each of
// six layers. A layer is written in one of two forms:
//   per line: a dictionary from the line's number to its codes, "0,3", without trailing zeros or empty lines;
//   flat: one text with the code of every cell, in the order of the grid.

enum class LayoutLayer { Bubbles, Props, Locks, OpenClose, DoubleLeft, DoubleRight };

struct LayoutLayerKeys {
    LayoutLayer layer;
    const char* perLine;
    const char* flat;
};

/// The keys of the layers in a level's dictionary.
inline constexpr std::array<LayoutLayerKeys, 6> kLayoutLayers = {{
    {LayoutLayer::Bubbles, "NewBubbles", "Bubbles"},
    {LayoutLayer::Props, "NewFogs", "Props"},
    {LayoutLayer::Locks, "NewLocks", "LockProps"},
    {LayoutLayer::OpenClose, "NewMonsters", "OpenCloseProps"},
    {LayoutLayer::DoubleLeft, "NewDoubleLeft", "DoubleLeft"},
    {LayoutLayer::DoubleRight, "NewDoubleRight", "DoubleRight"},
}};

/// Far more lines than a level holds; a damaged file's line count is cut here rather than filled with zeros.
inline constexpr int kMaxLayoutLines = 1000;

constexpr std::size_t cellsInLayoutLine(int line) {
    return line % 2 == 1 ? 11 : 10;
}

/// A line's entry in the per-line form: its codes without the trailing zeros; empty when it has none.
std::string layoutLineEntry(std::vector<int> codes);

/// Adds the lines of the first `cellCount` cells of a flat text to `lines`, keeping those that are there already.
/// Returns how many lines these cells cover.
int addLayoutLines(const std::string& flat, std::size_t cellCount, engine::Dictionary& lines);

/// Lines 1 to `lineCount` (at most `kMaxLayoutLines`) as a flat text. `lines` may be null; codes beyond the end of a
/// line are dropped.
std::string flattenLayoutLines(const engine::Dictionary* lines, int lineCount);
