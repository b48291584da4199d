#include "tools/levels/Level.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Foundation/Config/LevelLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Values.h"
#include "engine/files/PropertyList.h"

using namespace engine;

namespace {

/// Where each layer of a level file, in the order of kLayoutLayers, lives in a cell.
constexpr std::array<int LevelCell::*, kLayoutLayers.size()> kLayerFields = {
    &LevelCell::kind, &LevelCell::props, &LevelCell::lock, &LevelCell::face, &LevelCell::left, &LevelCell::right};

int integer(const Dictionary& record, const std::string& key) {
    return std::atoi(record.valueForKey(key)->c_str());
}

bool truth(const Dictionary& record, const std::string& key) {
    const std::string& text = record.valueForKey(key)->str();
    return !text.empty() && text != "0" && text != "false";
}

std::vector<int> split(const std::string& entry) {
    std::vector<int> values;
    std::size_t start = 0;
    while (start <= entry.size()) {
        const std::size_t comma = std::min(entry.find(',', start), entry.size());
        values.push_back(std::atoi(entry.substr(start, comma - start).c_str()));
        start = comma + 1;
    }
    return values;
}

/// The line's values with the trailing zeros cut; empty when it has none.
std::string joinLine(const std::vector<LevelCell>& line, int LevelCell::*field) {
    std::size_t last = line.size();
    while (last > 0 && line[last - 1].*field == 0) --last;
    std::string entry;
    for (std::size_t cell = 0; cell < last; ++cell) entry += (cell ? "," : "") + std::to_string(line[cell].*field);
    return entry;
}

} // namespace

const LevelCell* Level::at(int line, int cell) const {
    if (line < 1 || line > lineCount() || cell < 0 || cell >= width(line)) return nullptr;
    return &lines[line - 1][cell];
}

int Level::cellCount() const {
    return lineCount() / 2 * 21 + lineCount() % 2 * 11;
}

const LevelCell* Level::cellAt(int index) const {
    if (index < 0 || index >= cellCount()) return nullptr;
    const int column = index % 21;
    const int line = index / 21 * 2 + (column > 10 ? 2 : 1);
    return at(line, column > 10 ? column - 11 : column);
}

LevelCell& Level::cell(int index) {
    if (index >= cellCount()) resize(index / 21 * 2 + (index % 21 > 10 ? 2 : 1));
    return const_cast<LevelCell&>(*cellAt(index));
}

void Level::resize(int count) {
    while (lineCount() < count) lines.emplace_back(width(lineCount() + 1));
}

void Level::trim() {
    while (!lines.empty() &&
           std::ranges::all_of(lines.back(), [](const LevelCell& cell) { return cell == LevelCell{}; }))
        lines.pop_back();
    totalLine = lineCount();
}

std::optional<Level> readLevel(const std::string& path) {
    const RefPtr<Object> root = plist::readOwned(path);
    const auto* record = dynamic_cast<const Dictionary*>(root.get());
    if (!record) return std::nullopt;

    Level level;
    level.number = integer(*record, "LevelID");
    level.mode = integer(*record, "type");
    level.shots = integer(*record, "BubbleOrTime");
    level.helpStep = integer(*record, "helpstep");
    level.helpType = integer(*record, "helptype");
    level.firstBubble = integer(*record, "firstbubble");
    level.oneStar = integer(*record, "goalscore_1");
    level.twoStars = integer(*record, "goalscore_2");
    level.threeStars = integer(*record, "goalscore");
    level.animals = integer(*record, "animals");
    level.isRate = integer(*record, "IsRate") != 0;
    level.keepsColors = integer(*record, "IsContainColor") != 0;
    level.isHard = integer(*record, "IsHardMode") != 0;
    level.isNewLevel = truth(*record, "IsNewLevel");
    level.hasGuideBoosts = record->get("guideboosts") != nullptr;
    level.totalLine = integer(*record, "TotalLine");
    level.resize(level.totalLine);

    for (std::size_t layer = 0; layer < kLayoutLayers.size(); ++layer) {
        const char* key = kLayoutLayers[layer].perLine;
        const auto* entries = record->get<Dictionary>(key);
        if (!entries) continue;
        for (const std::string& number : entries->keys()) {
            const auto* entry = entries->get<String>(number);
            const int line = std::atoi(number.c_str());
            if (!entry || line < 1) continue;
            const std::vector<int> values = split(entry->str());
            if (line > level.lineCount()) level.resize(line);
            if (std::ssize(values) > Level::width(line)) {
                level.overlongEntries.push_back(format("line %d of %s", line, key));
            }
            auto& cells = level.lines[line - 1];
            for (std::size_t cell = 0; cell < values.size() && cell < cells.size(); ++cell) {
                cells[cell].*kLayerFields[layer] = values[cell];
            }
        }
    }
    return level;
}

std::string writeLevelText(const Level& level) {
    const RefPtr<Dictionary> record = makeOwned<Dictionary>();
    const auto put = [&](const char* key, int value) { record->setString(key, std::to_string(value)); };
    put("IsNewLevel", 1);
    put("LevelID", level.number);
    put("type", level.mode);
    put("BubbleOrTime", level.shots);
    put("helpstep", level.helpStep);
    put("helptype", level.helpType);
    put("firstbubble", level.firstBubble);
    put("goalscore_1", level.oneStar);
    put("goalscore_2", level.twoStars);
    put("goalscore", level.threeStars);
    for (std::size_t layer = 0; layer < kLayoutLayers.size(); ++layer) {
        const RefPtr<Dictionary> entries = makeOwned<Dictionary>();
        for (int line = 1; line <= level.lineCount(); ++line) {
            const std::string entry = joinLine(level.lines[line - 1], kLayerFields[layer]);
            if (!entry.empty()) entries->setString(std::to_string(line), entry);
        }
        if (entries->size() > 0) record->set(kLayoutLayers[layer].perLine, entries);
    }
    put("TotalLine", level.lineCount());
    put("animals", level.animals);
    put("IsRate", level.isRate);
    put("IsContainColor", level.keepsColors);
    put("IsHardMode", level.isHard);
    return plist::serialize(*record).value_or("");
}

bool writeLevel(const Level& level, const std::string& path) {
    const std::string text = writeLevelText(level);
    if (text.empty()) return false;
    const std::string scratch = path + ".new";
    std::ofstream file(scratch, std::ios::binary);
    file << text;
    file.close();
    return file && std::rename(scratch.c_str(), path.c_str()) == 0;
}

std::string levelPath(const std::string& folder, int number) {
    return format("%s/Level_%d.plist", folder.c_str(), number);
}
