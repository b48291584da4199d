/*
 * Converts a layer between one run of cells and numbered lines, with line lengths taken from
 * cellsInLayoutLine.
 */
#include "Foundation/Config/LevelLayout.h"

#include <algorithm>

#include "Foundation/Util/TextUtil.h"

// Codes 0, 3, 0, 0 keep only 0 and 3; leading zeros stay because they give the position.
std::string layoutLineEntry(std::vector<int> codes) {
    while (!codes.empty() && codes.back() == 0) codes.pop_back();
    return joinInts(codes);
}

int addLayoutLines(const std::string& flat, std::size_t cellCount, engine::Dictionary& lines) {
    // A lone cell, such as the text "0", stands for no layout at all.
    if (cellCount < 2) return 0;

    std::vector<int> cells = splitInts(flat);
    // Pads a short layer with zeros and cuts a long one.
    cells.resize(cellCount);

    int line = 0;
    // The step uses the length of the line just read, as line has already been raised.
    for (std::size_t first = 0; first < cellCount; first += cellsInLayoutLine(line)) {
        ++line;
        const std::size_t end = std::min(first + cellsInLayoutLine(line), cellCount);
        const std::string entry = layoutLineEntry({cells.begin() + first, cells.begin() + end});

        const std::string key = std::to_string(line);
        // Blank lines are counted but not stored, and lines already held win.
        if (!entry.empty() && !lines.get<engine::String>(key)) lines.setString(key, entry);
    }
    return line;
}

std::string flattenLayoutLines(const engine::Dictionary* lines, int lineCount) {
    std::vector<int> cells;
    for (int line = 1; line <= std::min(lineCount, kMaxLayoutLines); ++line) {
        std::vector<int> codes;
        if (lines) codes = splitInts(lines->valueForKey(std::to_string(line))->str());
        // Restores the zeros that layoutLineEntry dropped; a missing line becomes all zeros.
        codes.resize(cellsInLayoutLine(line));
        cells.insert(cells.end(), codes.begin(), codes.end());
    }
    return joinInts(cells);
}
