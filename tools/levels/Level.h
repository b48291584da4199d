#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Config/LevelLayout.h"
#include "Foundation/GameCodes.h"

/// Level::mode as the file stores it: the two modes that levels are made in.
inline constexpr int kBubbleMode = toInt(GameMode::Bubble);
inline constexpr int kDragonMode = toInt(GameMode::Dragon);
/// The "helptype" with which the hand-made levels give a start booster for free: any type but the page's would do.
inline constexpr int kFreeBoosterHelpType = 1;

inline constexpr bool isColorCode(int code) {
    return isPlainColor(static_cast<BubbleColor>(code));
}

/// One cell of a level as the editor stores it: the kind and the five layers laid over it.
struct LevelCell {
    /// A BubbleColor.
    int kind = 0;
    /// A BubbleProps.
    int props = 0;
    int lock = 0;
    /// A BubbleOpenCloseStatus.
    int face = 0;
    int left = 0;
    int right = 0;

    bool isEmpty() const { return kind == 0; }
    bool operator==(const LevelCell&) const = default;
};

/// A level file: its settings and its lines from the top. Line n holds 11 cells when n is odd and 10 when it is even.
struct Level {
    int number = 0;
    int mode = kBubbleMode;
    int shots = 0;
    int helpStep = 0;
    int helpType = 0;
    int firstBubble = 0;
    int oneStar = 0;
    int twoStars = 0;
    int threeStars = 0;
    int animals = 0;
    bool isRate = false;
    bool keepsColors = false;
    bool isHard = false;
    /// What the file said, which a hand-edited file may get wrong.
    int totalLine = 0;
    bool isNewLevel = true;
    bool hasGuideBoosts = false;
    /// Entries that stand beyond their line's width, as "line 3 of NewBubbles".
    std::vector<std::string> overlongEntries;

    std::vector<std::vector<LevelCell>> lines;

    static int width(int line) { return static_cast<int>(cellsInLayoutLine(line)); }
    int lineCount() const { return static_cast<int>(lines.size()); }
    /// Lines are counted from 1; cells from 0. Null outside the board.
    const LevelCell* at(int line, int cell) const;
    LevelCell& cell(int index);
    const LevelCell* cellAt(int index) const;
    /// The grid index of every cell, in order.
    int cellCount() const;
    /// Adds empty lines until there are so many; totalLine stays.
    void resize(int lineCount);
    /// Sets totalLine to the lines that hold anything, and drops the empty ones below them.
    void trim();
};

/// Empty when the file cannot be read.
std::optional<Level> readLevel(const std::string& path);
/// In the form that the level editor writes.
std::string writeLevelText(const Level& level);
bool writeLevel(const Level& level, const std::string& path);
std::string levelPath(const std::string& folder, int number);
