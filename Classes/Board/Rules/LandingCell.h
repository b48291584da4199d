#pragma once

#include "Board/Rules/BoardView.h"

namespace rules {

/// The cell in which a shot stops after meeting the bubble in cell `met`, by the sector of the contact angle. It may
/// be occupied or outside the grid. A leftward shot that has no target yet (`hasTarget`) does not look whether the cell
/// below and left is free.
int dealWithTouchIndex(const Grid& grid, float slope, int met, float contactAngle, bool hasTarget);

} // namespace rules
