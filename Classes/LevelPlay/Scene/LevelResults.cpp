/*
 * Keeps a won level's best results in the user's dictionaries, and judges from plain numbers
 * whether a lost one was close.
 */
#include "LevelPlay/Scene/LevelResults.h"

#include "Foundation/Save/GameUser.h"

namespace {

/// Whether the value was stored, as the first or a better one.
bool keepBest(engine::Dictionary& results, const std::string& level, int value) {
    const auto* best = results.get<engine::String>(level);
    if (best && best->intValue() >= value) return false;
    results.setString(level, std::to_string(value));
    return true;
}

} // namespace

RecordedWin recordWin(GameUser& user, int level, int stars, int score) {
    const std::string key = std::to_string(level);
    RecordedWin win;
    win.isReplay = level < user.getUnlockLevel();
    // Must be asked before keepBest stores a score, after which no win would look like the first.
    win.isFirstWin = !user.getLevelScoreDic()->get(key);
    win.isNewBest = keepBest(*user.getLevelScoreDic(), key, score);
    keepBest(*user.getLevelStarDic(), key, stars);
    if (!win.isReplay) user.setUnlockLevel(user.getUnlockLevel() + 1);
    return win;
}

bool levelCostsLife(GameUser& user) {
    return !user.checkWhetherShowEndlessLife() && !user.getIsInGameHaveEndless();
}

bool Leftovers::checkSoClose() const {
    const bool isShort = lowestLine <= 8;
    if (mode == GameMode::Dragon) return isShort || animals <= 1;
    return (isShort && (bubbles <= 30 || colors <= 2)) || bubbles <= 9 || colors == 1;
}
