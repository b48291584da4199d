#pragma once

#include <string>

class EditGrid;
class LevelCfg;

/// Between the flat layout texts of a level and the cells of the editor.
namespace GridLayout {

/// Fills an empty grid. A level of the older form, with lines of 10 and 9, gets a hidden cell at the end of each.
void initBubbleSprites(EditGrid& grid, LevelCfg& level);

/// The flat text of one layer: a code for every index up to the last shown cell, empty for a grid without cells.
std::string editBubbleString(const EditGrid& grid);
std::string editPropsString(const EditGrid& grid);
std::string editLockString(const EditGrid& grid);
std::string editOpenCloseString(const EditGrid& grid);
std::string editDoubleLeftString(const EditGrid& grid);
std::string editDoubleRightString(const EditGrid& grid);

} // namespace GridLayout
