#pragma once

#include <array>

// The numbering of the grid. Cells are counted in pairs of rows from the top left: a long row of 11, then a short row
// of 10 that is set in by half a bubble. A "line" is a row counted from 1.

namespace rules {

inline constexpr int kNoCell = -1;
inline constexpr int kLongRowCells = 11;
inline constexpr int kShortRowCells = 10;
inline constexpr int kPairCells = kLongRowCells + kShortRowCells;

/// The columns of a pair of rows at which a row starts or ends.
inline constexpr int kLongRowStart = 0;
inline constexpr int kLongRowEnd = 10;
inline constexpr int kShortRowStart = 11;
inline constexpr int kShortRowEnd = 20;

/// What to add to a cell to reach each of its neighbours.
inline constexpr int kUpLeft = -11;
inline constexpr int kUpRight = -10;
inline constexpr int kLeft = -1;
inline constexpr int kRight = 1;
inline constexpr int kDownLeft = 10;
inline constexpr int kDownRight = 11;

constexpr int getColumn(int index) {
    return index % kPairCells;
}

constexpr int getLineNumberWithIndex(int index) {
    return 2 * (index / kPairCells) + (getColumn(index) > kLongRowEnd ? 2 : 1);
}

constexpr int getFirstIndexOfLine(int line) {
    return (line - 1) / 2 * kPairCells + (line % 2 == 0 ? kShortRowStart : 0);
}

/// Up-left, up-right, left, right, down-left, down-right. kNoCell beyond a side; above the top row, other negative
/// numbers.
std::array<int, 6> setNear(int index);

/// In the order of setNear.
enum class Direction { UpLeft, UpRight, Left, Right, DownLeft, DownRight };

/// The next cell in a direction; negative outside the grid.
inline int searchBubbleWithDirection(Direction direction, int index) {
    return setNear(index)[static_cast<int>(direction)];
}

/// The eighteen cells within two steps, row by row from the top left; kNoCell beyond a side.
std::array<int, 18> setEnergyNear(int index);

} // namespace rules
