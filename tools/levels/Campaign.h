#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "shell/host/FrameSize.h"
#include "tools/levels/Kinds.h"
#include "tools/levels/Play.h"

/// The player whom the campaign is tuned for: the bot's attentive default, and no boosters.
inline constexpr float kHumanAim = 1.2f;
inline constexpr float kHumanMisjudgement = 0.3f;

/// Games of each purpose and level have seeds apart from all others, while a level has at most this many games.
inline constexpr int kMostGames = 1000;
constexpr long gameSeed(long purpose, int level, int game) {
    return purpose * 1000000 + level * kMostGames + game;
}

/// What the commands share.
struct Options {
    std::string folder;
    std::string docs;
    int first = 1;
    int last = kLevelCount;
    /// Only a range was asked for: a missing level is no fault.
    bool isPartial = false;
    std::uint64_t seed = 1;
    int jobs = 1;
    int games = 32;
    /// Every game is played on a frame of this many pixels.
    engine::Size frame = kDefaultFrameSize;
};

/// The levels of the options' range that have a file, by number. Throws when one cannot be read, or none has a file.
std::map<int, Level> readLevels(const Options& options);
/// The games that the plot and the measure play of each of `levels`, with the player's aim, on seeds apart from those
/// of tuning, so that they show what tuning did not see.
std::vector<Game> measuringGames(const Options& options, const std::map<int, Level>& levels, bool toTheEnd);

/// Each returns the exit status.
int generateLevels(const Options& options);
int checkLevels(const Options& options);
int tuneLevels(const Options& options);
int measureLevels(const Options& options);
int plotLevels(const Options& options);
