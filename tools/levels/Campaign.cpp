#include "tools/levels/Campaign.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tools/levels/Allowance.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Play.h"
#include "tools/levels/Rules.h"
#include "tools/levels/Scratch.h"

using engine::format;
namespace fs = std::filesystem;

namespace {

/// Tuning and the star scores have seeds of their own; the plot has others.
constexpr long kTuningSeeds = 10;
constexpr int kCorrections = 8;
constexpr long kStarSeeds = 20;
constexpr int kFewestShots = 4;
constexpr int kStarRounds = 4;
/// With a margin over the fifth that no level may fall below.
constexpr double kLowestWinRate = 0.32;
/// Enough that no level runs out, so that every game tells how many shots it needed.
constexpr int kAmpleShots = 250;
constexpr int kCheckTries = 6;

std::vector<int> levelsIn(const Options& options) {
    std::vector<int> levels;
    for (int number = options.first; number <= options.last; ++number) levels.push_back(number);
    return levels;
}

std::string rangeOf(const Options& options) {
    return options.first == options.last ? format("level %d", options.first)
                                         : format("levels %d-%d", options.first, options.last);
}

/// A command with nothing to work on fails rather than report on nothing.
std::runtime_error nothingIn(const Options& options, const char* why) {
    return std::runtime_error(format("%s in %s: %s", rangeOf(options).c_str(), options.folder.c_str(), why));
}

bool hasFile(const std::string& path) {
    return fs::exists(fs::symlink_status(path));
}

/// Empty when the level has no file, as when a range runs past the levels made so far. A file that is there but cannot
/// be read throws: what it holds would otherwise be left out without a word.
std::optional<Level> readIfThere(const Options& options, int number) {
    const std::string path = levelPath(options.folder, number);
    if (!hasFile(path)) return std::nullopt;
    auto level = readLevel(path);
    if (!level) throw std::runtime_error("cannot read the level " + path);
    return level;
}

/// The share of wins that tuning aims at: high at first, easing to a half at the end, harder towards the end of each
/// ten, with the hard levels well below.
double targetWinRate(int number, bool isHard) {
    const double base = number <= 10 ? 0.95 : 0.87 - 0.42 * (number - 10) / (kLevelCount - 10.0);
    const double tooth = 0.05 - 0.01 * (number % 10);
    return std::clamp(isHard ? base - 0.28 : base + tooth, 0.22, 0.97);
}

int roundDown(int score, int step) {
    return std::max(step, score / step * step);
}

struct Stars {
    int one, two, three;
};

/// One star for any of the winning scores `won`, sorted; three for about the best fifth.
Stars starsFor(const std::vector<int>& won) {
    Stars stars{};
    stars.one = roundDown(won.front() * 9 / 10, 100);
    stars.three = std::max(stars.one + 200, roundDown(won[won.size() * 4 / 5], 100));
    stars.two = roundDown((stars.one + stars.three) / 2, 100);
    return stars;
}

/// The plot's games and the measure's.
constexpr long kMeasureSeeds = 90;

/// Boards that a few shots clear: the bot, with the player's aim, plays each with this many shots, and a board it
/// wins that often is made again. Such a level is won however few shots tuning gives it.
constexpr long kFewShotSeeds = 40;
constexpr int kFewShots = 3;
constexpr int kFewShotGames = 16;
constexpr int kMostFewShotWins = 2;
constexpr int kRemakes = 8;

/// Which of `levels` the bot wins too often with few shots, each level played from a file under `folder`.
std::set<int> clearedByFewShots(const std::map<int, Level>& levels, const std::string& folder, int jobs,
                                engine::Size frame) {
    std::vector<Game> games;
    for (const auto& [number, level] : levels) {
        const std::string path = fs::absolute(levelPath(folder, number)).string();
        if (!writeLevel(level, path)) throw std::runtime_error("cannot write " + path);
        for (int g = 0; g < kFewShotGames; ++g) {
            games.push_back({.file = path,
                             .level = number,
                             .shots = kFewShots,
                             .aimError = kHumanAim,
                             .misjudgement = kHumanMisjudgement,
                             .seed = gameSeed(kFewShotSeeds, number, g),
                             .stopsAtDecision = true});
        }
    }
    const auto results = playGames(
        games, jobs, frame, [](std::size_t done, std::size_t all) { showProgress("generate, few shots:", done, all); });
    std::map<int, int> wins;
    for (std::size_t i = 0; i < games.size(); ++i) wins[games[i].level] += results[i].isWon;
    std::set<int> dull;
    for (const auto& [number, won] : wins) {
        if (won > kMostFewShotWins) dull.insert(number);
    }
    return dull;
}

} // namespace

int generateLevels(const Options& options) {
    if (std::ranges::all_of(levelsIn(options), isHandMade))
        throw nothingIn(options, "nothing to generate, as all are made by hand");
    const Generator generator(options.seed);
    std::set<std::string> taken;
    for (int number = 1; number <= kLevelCount; ++number) {
        if (!isHandMade(number)) continue;
        if (const auto level = readIfThere(options, number)) taken.insert(layoutKey(*level));
    }
    std::map<int, Level> made;
    std::map<int, int> tried;
    for (int number = 1; number <= kLevelCount; ++number) {
        if (isHandMade(number)) continue;
        made.emplace(number, generator.make(number, taken, 0, &tried[number]));
    }
    // The whole campaign is played, so that making one level gives the same file as making all of them.
    {
        const scratch::Folder played;
        std::map<int, Level> toPlay = made;
        for (int round = 0; round < kRemakes && !toPlay.empty(); ++round) {
            const std::set<int> dull = clearedByFewShots(toPlay, played.path(), options.jobs, options.frame);
            toPlay.clear();
            for (const int number : dull) {
                taken.erase(layoutKey(made.at(number)));
                made.at(number) = generator.make(number, taken, tried[number] + 1, &tried[number]);
                toPlay.emplace(number, made.at(number));
            }
        }
    }

    int written = 0;
    for (auto& [number, level] : made) {
        if (number < options.first || number > options.last) continue;
        // What tuning found stays while the layout does.
        const std::string path = levelPath(options.folder, number);
        if (const auto old = readLevel(path); old && layoutKey(*old) == layoutKey(level)) {
            level.shots = old->shots;
            level.oneStar = old->oneStar;
            level.twoStars = old->twoStars;
            level.threeStars = old->threeStars;
        }
        const std::vector<std::string> faults = findFaults(level);
        if (!faults.empty()) throw std::runtime_error(format("level %d came out wrong: %s", number, faults[0].c_str()));
        if (!writeLevel(level, path)) throw std::runtime_error("cannot write " + path);
        std::string shown;
        for (const Feature feature : generator.featuresOf(number)) {
            shown +=
                std::string(shown.empty() ? ", with " : ", ") + std::string(kFeatures[static_cast<int>(feature)].name);
        }
        std::cout << format("level %d: %s, mode %d, %d lines%s\n", number,
                            std::string(generator.familyOf(number)).c_str(), level.mode, level.lineCount(),
                            shown.c_str());
        ++written;
    }
    std::cerr << format("wrote %d levels to %s\n", written, options.folder.c_str());
    return EXIT_SUCCESS;
}

int checkLevels(const Options& options) {
    std::vector<std::string> faults;
    std::vector<int> playable;
    std::set<std::string> layouts;
    int found = 0;
    for (const int number : levelsIn(options)) {
        const std::string path = levelPath(options.folder, number);
        if (!hasFile(path)) {
            if (!options.isPartial) faults.push_back(format("level %d: there is no file", number));
            continue;
        }
        ++found;
        const auto level = readLevel(path);
        if (!level) {
            faults.push_back(format("level %d: cannot read the file", number));
            continue;
        }
        if (const std::string count = countFault(*level); !count.empty()) {
            // Such a file is refused before its other rules and never played: at the win, the game would fire each of
            // its spare shots.
            faults.push_back(format("level %d: %s %s", number, path.c_str(), count.c_str()));
            continue;
        }
        std::vector<std::string> own = findFaults(*level);
        if (level->number != number) own.push_back(format("its \"LevelID\" is %d", level->number));
        if (!layouts.insert(layoutKey(*level)).second) own.push_back("its layout repeats an earlier one");
        for (const std::string& fault : own) faults.push_back(format("level %d: %s", number, fault.c_str()));
        if (own.empty()) playable.push_back(number);
    }
    if (found == 0) throw nothingIn(options, "there is no level file");

    // The best play that touches can give, until each level is won or has had its tries.
    std::map<int, std::string> unwon;
    for (const int number : playable) unwon[number] = "";
    for (int attempt = 0; attempt < kCheckTries && !unwon.empty(); ++attempt) {
        std::vector<Game> games;
        games.reserve(unwon.size());
        for (const auto& [number, fault] : unwon) {
            games.push_back({.file = fs::absolute(levelPath(options.folder, number)).string(),
                             .level = number,
                             .seed = attempt + 1,
                             .stopsAtDecision = true});
        }
        const auto results = playGames(games, options.jobs, options.frame, [&](std::size_t done, std::size_t all) {
            showProgress(format("check, round %d:", attempt + 1), done, all);
        });
        for (std::size_t i = 0; i < games.size(); ++i) {
            if (results[i].isWon) {
                unwon.erase(games[i].level);
            } else if (results[i].isStuck) {
                unwon[games[i].level] = results[i].fault;
            }
        }
    }
    for (const auto& [number, fault] : unwon) {
        faults.push_back(
            format("level %d: not won in %d games%s%s", number, kCheckTries, fault.empty() ? "" : ": ", fault.c_str()));
    }
    std::ranges::sort(faults, [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(6)) < std::stoi(b.substr(6));
    });
    for (const std::string& fault : faults) std::cout << fault << "\n";
    std::cout << format("%d levels checked, %zu played, %zu faults\n", found, playable.size(), faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int tuneLevels(const Options& options) {
    const Generator generator(options.seed);
    std::map<int, Level> read = readLevels(options);
    std::erase_if(read, [](const auto& entry) { return isHandMade(entry.first); });
    if (read.empty()) throw nothingIn(options, "nothing to tune, as those with a file are made by hand");
    std::vector<int> levels;
    levels.reserve(read.size());
    for (const auto& [number, level] : read) levels.push_back(number);
    const auto gamesOf = [&](const std::vector<int>& which, long seeds, const std::map<int, int>& shots,
                             bool toTheEnd) {
        std::vector<Game> games;
        for (const int number : which) {
            for (int g = 0; g < options.games; ++g) {
                games.push_back({.file = fs::absolute(levelPath(options.folder, number)).string(),
                                 .level = number,
                                 .shots = shots.empty() ? kAmpleShots : shots.at(number),
                                 .aimError = kHumanAim,
                                 .misjudgement = kHumanMisjudgement,
                                 .seed = gameSeed(seeds, number, g),
                                 .stopsAtDecision = !toTheEnd});
            }
        }
        return games;
    };

    // How many shots each game needed with shots to spare gives a first allowance for the share of wins wanted.
    const std::vector<Game> ample = gamesOf(levels, kTuningSeeds, {}, false);
    const auto needed = playGames(ample, options.jobs, options.frame, [](std::size_t done, std::size_t all) {
        showProgress("tune, first measure:", done, all);
    });
    std::map<int, std::vector<int>> neededBy;
    for (std::size_t i = 0; i < ample.size(); ++i) {
        neededBy[ample[i].level].push_back(needed[i].isWon ? needed[i].shotsNeeded : kAmpleShots + 1);
    }
    std::map<int, AllowanceSearch> searches;
    for (const int number : levels) {
        const double target = targetWinRate(number, generator.isHard(number));
        searches.emplace(number,
                         AllowanceSearch(target, firstAllowance(neededBy[number], target, kFewestShots, kAmpleShots),
                                         kFewestShots, kAmpleShots));
    }

    // A tight allowance can still change the end of a game (the last shot has none waiting behind it to swap with),
    // so the same games are played again with the allowance until it holds.
    std::map<int, int> shots;
    std::vector<int> unsettled = levels;
    for (int round = 1; round <= kCorrections && !unsettled.empty(); ++round) {
        for (const int number : unsettled) shots[number] = searches.at(number).allowance();
        const std::vector<Game> games = gamesOf(unsettled, kTuningSeeds, shots, false);
        const auto results = playGames(games, options.jobs, options.frame, [&](std::size_t done, std::size_t all) {
            showProgress(format("tune, correction %d:", round), done, all);
        });
        std::map<int, int> wins;
        for (std::size_t i = 0; i < games.size(); ++i) wins[games[i].level] += results[i].isWon;
        std::vector<int> next;
        for (const int number : unsettled) {
            AllowanceSearch& search = searches.at(number);
            search.heard(static_cast<double>(wins[number]) / options.games);
            if (!search.isSettled()) next.push_back(number);
        }
        unsettled = next;
    }
    for (auto& [number, search] : searches) {
        search.keepNearest();
        shots[number] = search.allowance();
    }

    // Stars from the scores of fair wins with those shots, on other seeds. A level that comes out too hard on them
    // gets a shot more and is played again, so that none falls below the floor.
    std::map<int, std::vector<int>> scores;
    std::vector<int> toPlay = levels;
    for (int round = 0; round < kStarRounds && !toPlay.empty(); ++round) {
        const std::vector<Game> final = gamesOf(toPlay, kStarSeeds + round, shots, true);
        const auto played = playGames(final, options.jobs, options.frame, [&](std::size_t done, std::size_t all) {
            showProgress(format("tune, stars %d:", round + 1), done, all);
        });
        for (const int number : toPlay) scores[number].clear();
        for (std::size_t i = 0; i < final.size(); ++i) {
            if (played[i].isWon) scores[final[i].level].push_back(played[i].score);
        }
        std::vector<int> again;
        for (const int number : toPlay) {
            const double rate = static_cast<double>(scores[number].size()) / options.games;
            const double target = targetWinRate(number, generator.isHard(number));
            if (rate >= std::max(kLowestWinRate, target - 0.15) || shots[number] >= kAmpleShots) continue;
            ++shots[number];
            again.push_back(number);
        }
        toPlay = again;
    }
    for (const int number : levels) {
        Level& level = read.at(number);
        std::vector<int>& won = scores[number];
        std::ranges::sort(won);
        level.shots = shots[number];
        if (won.empty()) {
            std::cerr << format("level %d: no win with %d shots, so its stars stay\n", number, shots[number]);
        } else {
            const Stars stars = starsFor(won);
            level.oneStar = stars.one;
            level.twoStars = stars.two;
            level.threeStars = stars.three;
        }
        if (!writeLevel(level, levelPath(options.folder, number))) throw std::runtime_error("cannot write a level");
        std::cout << format("level %d: %d shots, stars at %d %d %d, %zu of %d won (aim %.0f%%)\n", number, level.shots,
                            level.oneStar, level.twoStars, level.threeStars, won.size(), options.games,
                            100 * targetWinRate(number, generator.isHard(number)));
    }
    return EXIT_SUCCESS;
}

std::map<int, Level> readLevels(const Options& options) {
    std::map<int, Level> levels;
    for (const int number : levelsIn(options)) {
        if (auto level = readIfThere(options, number)) levels.emplace(number, *level);
    }
    if (levels.empty()) throw nothingIn(options, "there is no level file");
    return levels;
}

std::vector<Game> measuringGames(const Options& options, const std::map<int, Level>& levels, bool toTheEnd) {
    std::vector<Game> games;
    games.reserve(levels.size() * options.games);
    for (const auto& [number, level] : levels) {
        const std::string path = levelPath(options.folder, number);
        if (const std::string count = countFault(level); !count.empty())
            throw std::runtime_error(format("%s %s", path.c_str(), count.c_str()));
        for (int g = 0; g < options.games; ++g) {
            games.push_back({.file = fs::absolute(path).string(),
                             .level = number,
                             .aimError = kHumanAim,
                             .misjudgement = kHumanMisjudgement,
                             .seed = gameSeed(kMeasureSeeds, number, g),
                             .stopsAtDecision = !toTheEnd});
        }
    }
    return games;
}

int measureLevels(const Options& options) {
    const Generator generator(options.seed);
    const std::map<int, Level> levels = readLevels(options);
    const std::vector<Game> games = measuringGames(options, levels, true);
    const auto results = playGames(games, options.jobs, options.frame,
                                   [](std::size_t done, std::size_t all) { showProgress("measure:", done, all); });
    std::map<int, std::vector<int>> wins;
    for (const auto& [number, level] : levels) wins[number];
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (results[i].isWon) wins[games[i].level].push_back(results[i].score);
    }
    std::cout << format("%d games a level on %dx%d\n", options.games, static_cast<int>(options.frame.width),
                        static_cast<int>(options.frame.height));
    for (auto& [number, won] : wins) {
        const Level& level = levels.at(number);
        std::string line = format("level %d: %d shots, %zu won (%.0f%%, aim %.0f%%)", number, level.shots, won.size(),
                                  100.0 * static_cast<double>(won.size()) / options.games,
                                  100 * targetWinRate(number, generator.isHard(number)));
        if (!won.empty()) {
            std::ranges::sort(won);
            const int median = (won[(won.size() - 1) / 2] + won[won.size() / 2]) / 2;
            const Stars stars = starsFor(won);
            line += format(", median winning score %d, stars at %d %d %d (these wins give %d %d %d)", median,
                           level.oneStar, level.twoStars, level.threeStars, stars.one, stars.two, stars.three);
        }
        std::cout << line << "\n";
    }
    return EXIT_SUCCESS;
}
