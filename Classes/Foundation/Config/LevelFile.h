#pragma once

#include <string>

#include "Foundation/Config/LevelCfg.h"

// A level file is a property list in the form that the level editor writes: the settings, the layers that hold
// anything as lines (LevelLayout.h), then the line count and the flags. The editor and the level tool both write
// through here, so that a level they save is the same file byte for byte.

/// "Level_N.plist", the name of level N's file in every folder of levels.
std::string levelFileName(int number);

/// The text of the file, in the file's order of keys. Layers without lines are left out and the flat texts are not
/// written, so a record that holds only those must be given lines first (LevelCfg::initNewBubblesDic).
/// Empty, with a log line, when it cannot be written.
std::string levelFileText(const LevelCfg& level);

/// Makes the folder and replaces the file atomically; a failure is logged.
bool writeLevelFile(const LevelCfg& level, const std::string& path);

/// Null when the file is missing or holds no dictionary.
engine::RefPtr<LevelCfg> readLevelFile(const std::string& path);
