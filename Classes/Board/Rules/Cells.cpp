#include "Board/Rules/Cells.h"

#include <cstddef>

namespace rules {
namespace {

/// A step across the grid: whole rows down, and half bubbles to the right.
struct Step {
    int rows;
    int halves;
};

/// Half bubbles from the first centre of a long row to its last.
constexpr int kGridHalves = 2 * kLongRowEnd;

template <std::size_t N>
std::array<int, N> walk(int index, const Step (&steps)[N]) {
    const int column = getColumn(index);
    const int start = column > kLongRowEnd ? 2 * (column - kShortRowStart) + 1 : 2 * column;
    std::array<int, N> cells{};
    for (std::size_t slot = 0; slot < N; ++slot) {
        const auto [rows, halves] = steps[slot];
        const bool isInside = start + halves >= 0 && start + halves <= kGridHalves;
        cells[slot] = isInside ? index + (rows * kPairCells + halves) / 2 : kNoCell;
    }
    return cells;
}

} // namespace

std::array<int, 6> setNear(int index) {
    static constexpr Step kSteps[] = {{-1, -1}, {-1, 1}, {0, -2}, {0, 2}, {1, -1}, {1, 1}};
    return walk(index, kSteps);
}

std::array<int, 18> setEnergyNear(int index) {
    static constexpr Step kSteps[] = {{-2, -2}, {-2, 0}, {-2, 2}, {-1, -3}, {-1, -1}, {-1, 1},
                                      {-1, 3},  {0, -4}, {0, -2}, {0, 2},   {0, 4},   {1, -3},
                                      {1, -1},  {1, 1},  {1, 3},  {2, -2},  {2, 0},   {2, 2}};
    return walk(index, kSteps);
}

} // namespace rules
