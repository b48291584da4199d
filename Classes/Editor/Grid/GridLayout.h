#pragma once

class EditGrid;
class LevelCfg;

/// Between the flat layout texts of a level and the cells of the editor.
namespace GridLayout {

/// Fills an empty grid. A level of the older form, with lines of 10 and 9, gets a hidden cell at the end of each.
void initBubbleSprites(EditGrid& grid, LevelCfg& level);

/// Sets the texts of all six layers, up to the last shown cell.
void writeStrings(const EditGrid& grid, LevelCfg& level);

} // namespace GridLayout
