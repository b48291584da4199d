#pragma once

#include "Foundation/GameCodes.h"

class GameUser;

// The rules about the end of a level.

struct RecordedWin {
    bool isNewBest = false;
    /// The level lies below the one that is unlocked.
    bool isReplay = false;
    /// No score was kept for it yet.
    bool isFirstWin = false;
};

/// Keeps the better stars and score, and unlocks the next level unless this one was replayed.
RecordedWin recordWin(GameUser& user, int level, int stars, int score);

/// Whether the running level cost a life, which a win gives back.
bool levelCostsLife(GameUser& user);

/// What is left when the shots have run out.
struct Leftovers {
    GameMode mode = GameMode::Bubble;
    int lowestLine = 0;
    int bubbles = 0;
    int colors = 0;
    int animals = 0;

    /// Whether the loss was nearly a win.
    bool checkSoClose() const;
    int getSoCloseNumber() const { return mode == GameMode::Dragon ? animals : bubbles; }
};
