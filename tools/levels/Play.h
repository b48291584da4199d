#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// One game of a level file by the bot.
struct Game {
    std::string file;
    int level = 0;
    /// 0 keeps the file's.
    int shots = 0;
    float aimError = 0;
    float misjudgement = 0;
    long seed = 1;
    /// Stops as soon as the level is decided, before the spare shots: faster, but without the final score.
    bool stopsAtDecision = false;
};

struct GameResult {
    bool isWon = false;
    /// The board did not come to rest or take a touch; `fault` says why.
    bool isStuck = false;
    int shotsNeeded = 0;
    int score = 0;
    std::string fault;
};

/// The games of a worker process: one a line on standard input, a result a line on standard output.
int serveGames(const std::string& dataFolder, engine::Size frame);

/// One line on standard error that counts the games played, for `progress` below.
void showProgress(const std::string& what, std::size_t done, std::size_t all);

/// Plays games in worker processes, each one the real game in its own folder on a frame of `frame` pixels. `progress`
/// hears of every result.
std::vector<GameResult> playGames(const std::vector<Game>& games, int workers, engine::Size frame,
                                  const std::function<void(std::size_t done, std::size_t all)>& progress);
