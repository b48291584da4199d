#pragma once

#include <string>
#include <vector>

class BubbleGrid;
class LevelCfg;

/// Boards as text: one string for each line from the top, its cells separated by spaces. Short lines are set in by one
/// space, and empty cells at the end are left out.
///
///     . empty    P R Y B V G  the colours (V is purple)   # stone   o hollow   A animal   1 2 3 wood   x thorn
///     * bomb     L light bomb   < { } > rockets, left round to right   ) ( rings, right and left   C cloud
///     T + -  three more, one more, one fewer   Q Quimbs   c copy   p paint   H black hole   D double colour
///
/// Letters after the kind add to it: f fog, i ice, I layered ice, r random colour, w wings, g gift, o open, c closed,
/// and last ":" with a lock code. D is followed by its two colours, as in "DRB".
namespace test {

using BoardRows = std::vector<std::string>;

void writeLayout(const BoardRows& rows, LevelCfg& level);
BoardRows toRows(const BubbleGrid& grid);

} // namespace test
