/*
 * Holds a level as rows of cells and converts it to and from the game's level record. Rows
 * alternate between 11 and 10 cells, so a flat cell index and a row and cell pair translate by
 * arithmetic on pairs of 21. Reading spreads each layer of the file over one field of the cells,
 * and writing gathers the same fields back through one shared table. Both ways of writing go
 * through the same record, so text and file start from equal data.
 */
#include "tools/levels/Level.h"

#include <array>
#include <cstdlib>

#include "Foundation/Config/LevelFile.h"
#include "Foundation/Util/TextUtil.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Where each layer of a level file, in the order of kLayoutLayers, lives in a cell.
constexpr std::array<int LevelCell::*, kLayoutLayers.size()> kLayerFields = {
    &LevelCell::kind, &LevelCell::props, &LevelCell::lock, &LevelCell::face, &LevelCell::left, &LevelCell::right};

std::string joinLine(const std::vector<LevelCell>& line, int LevelCell::*field) {
    std::vector<int> codes;
    codes.reserve(line.size());
    for (const LevelCell& cell : line) codes.push_back(cell.*field);
    return layoutLineEntry(std::move(codes));
}

} // namespace

// Lines count from 1 and cells from 0; a place outside the board gives null.
const LevelCell* Level::at(int line, int cell) const {
    if (line < 1 || line > lineCount() || cell < 0 || cell >= width(line)) return nullptr;
    return &lines[line - 1][cell];
}

int Level::cellCount() const {
    // Five rows make two pairs and a long row: 2 * 21 + 11 = 53 cells.
    return lineCount() / 2 * 21 + lineCount() % 2 * 11;
}

const LevelCell* Level::cellAt(int index) const {
    if (index < 0 || index >= cellCount()) return nullptr;
    const int column = index % 21;
    const int line = index / 21 * 2 + (column > 10 ? 2 : 1);
    return at(line, column > 10 ? column - 11 : column);
}

LevelCell& Level::cell(int index) {
    // Adds just enough rows to reach the index: with five rows, index 53 asks for row 6. A
    // negative index is not handled, so callers must pass 0 or more.
    if (index >= cellCount()) resize(index / 21 * 2 + (index % 21 > 10 ? 2 : 1));
    return const_cast<LevelCell&>(*cellAt(index));
}

// Only ever adds rows; a smaller count changes nothing, and trim is what removes them.
void Level::resize(int count) {
    while (lineCount() < count) lines.emplace_back(width(lineCount() + 1));
}

// Only rows at the end go; an empty row between filled ones stays, since removing it would shift
// the rows below and change their widths.
void Level::trim() {
    while (!lines.empty() &&
           std::ranges::all_of(lines.back(), [](const LevelCell& cell) { return cell == LevelCell{}; }))
        lines.pop_back();
    totalLine = lineCount();
}

std::optional<Level> readLevel(const std::string& path) {
    const RefPtr<LevelCfg> record = readLevelFile(path);
    if (!record) return std::nullopt;

    Level level;
    level.number = record->getLevel();
    level.mode = toInt(record->getGameMode());
    level.shots = record->getBubbleOrTime();
    level.helpStep = record->getHelpStep();
    level.helpType = record->getHelpType();
    level.firstBubble = toInt(record->getFirstBubble());
    level.oneStar = record->getOneStarScore();
    level.twoStars = record->getTwoStarScore();
    level.threeStars = record->getThreeStarScore();
    level.animals = record->getAnimals();
    level.isRate = record->getIsShowRateLevel();
    level.keepsColors = record->getIsContainInitColor();
    level.isHard = record->getIsHardMode();
    level.isNewLevel = record->getIsNewLevel();
    level.hasGuideBoosts = !record->getGuideBoosts().empty();
    level.totalLine = record->getTotalLine();
    // The declared total is only a starting size. An entry for a later line adds rows below, while
    // totalLine keeps the file's number.
    level.resize(level.totalLine);

    for (std::size_t layer = 0; layer < kLayoutLayers.size(); ++layer) {
        const Dictionary* entries = record->getLines(kLayoutLayers[layer].layer);
        if (!entries) continue;
        for (const std::string& number : entries->keys()) {
            const auto* entry = entries->get<String>(number);
            // A key that is not a number gives 0 here and is skipped by the next check.
            const int line = std::atoi(number.c_str());
            if (!entry || line < 1) continue;
            const std::vector<int> values = splitInts(entry->str());
            if (line > level.lineCount()) level.resize(line);
            if (std::ssize(values) > Level::width(line)) {
                level.overlongEntries.push_back(format("line %d of %s", line, kLayoutLayers[layer].perLine));
            }
            // Taken after the resize, which may move the rows and would leave an earlier reference
            // dangling.
            auto& cells = level.lines[line - 1];
            for (std::size_t cell = 0; cell < values.size() && cell < cells.size(); ++cell) {
                cells[cell].*kLayerFields[layer] = values[cell];
            }
        }
    }
    return level;
}

namespace {

/// The game's record of a level, in the form that the editor writes.
RefPtr<LevelCfg> toRecord(const Level& level) {
    RefPtr<LevelCfg> record = makeOwned<LevelCfg>();
    // Set whatever level.isNewLevel holds, so a level read with false is written with true.
    record->setIsNewLevel(true);
    record->setLevel(level.number);
    record->setGameMode(static_cast<GameMode>(level.mode));
    record->setBubbleOrTime(level.shots);
    record->setHelpStep(level.helpStep);
    record->setHelpType(level.helpType);
    record->setFirstBubble(static_cast<BubbleColor>(level.firstBubble));
    record->setOneStarScore(level.oneStar);
    record->setTwoStarScore(level.twoStars);
    record->setThreeStarScore(level.threeStars);
    for (std::size_t layer = 0; layer < kLayoutLayers.size(); ++layer) {
        const RefPtr<Dictionary> entries = makeOwned<Dictionary>();
        for (int line = 1; line <= level.lineCount(); ++line) {
            const std::string entry = joinLine(level.lines[line - 1], kLayerFields[layer]);
            // A row with an empty entry is left out of this layer, but the total set below still
            // counts it, so reading brings the row back.
            if (!entry.empty()) entries->setString(std::to_string(line), entry);
        }
        record->setLines(kLayoutLayers[layer].layer, entries);
    }
    record->setTotalLine(level.lineCount());
    record->setAnimals(level.animals);
    record->setIsShowRateLevel(level.isRate);
    record->setIsContainInitColor(level.keepsColors);
    record->setIsHardMode(level.isHard);
    return record;
}

} // namespace

std::string writeLevelText(const Level& level) {
    return levelFileText(*toRecord(level));
}

bool writeLevel(const Level& level, const std::string& path) {
    return writeLevelFile(*toRecord(level), path);
}

std::string levelPath(const std::string& folder, int number) {
    return folder + "/" + levelFileName(number);
}
