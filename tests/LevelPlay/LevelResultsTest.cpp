/*
 * Plain calls, with no stage or scene, check how wins are recorded on a fresh user, when a loss
 * counts as close and which background a level gets.
 */
#include "LevelPlay/Scene/LevelResults.h"

#include <gtest/gtest.h>

#include "Foundation/Save/GameUser.h"
#include "LevelPlay/Scene/LevelArt.h"

TEST(LevelResults, StarsAndScoreKeepTheirBestsApartAndOnlyANewLevelUnlocks) {
    const auto user = engine::makeOwned<GameUser>();
    const struct {
        int stars, score;
        bool isNewBest, isReplay;
        int keptStars, keptScore;
    } wins[] = {
        {2, 500, true, false, 2, 500},
        {1, 900, true, true, 2, 900},
        {3, 900, false, true, 3, 900},
    };
    // The rows share one user, so their order matters. The second win beats 500 with 900 but keeps
    // the 2 stars; the third raises the stars to 3 yet only ties 900, so it is no new best.
    for (const auto& expected : wins) {
        const RecordedWin win = recordWin(*user, 1, expected.stars, expected.score);
        EXPECT_EQ(win.isNewBest, expected.isNewBest);
        EXPECT_EQ(win.isReplay, expected.isReplay);
        EXPECT_EQ(user->getLevelStarDic()->valueForKey("1")->intValue(), expected.keptStars);
        EXPECT_EQ(user->getLevelScoreDic()->valueForKey("1")->intValue(), expected.keptScore);
        EXPECT_EQ(user->getUnlockLevel(), 2);
    }
}

TEST(LevelResults, ALossIsCloseWhenLittleIsLeft) {
    using enum GameMode;
    // In Bubble mode 8, 30, 4 is close and 8, 31, 3 is not, while 8, 60, 2 is close again.
    const std::pair<Leftovers, bool> cases[] = {
        {{Bubble, 9, 10, 2}, false},   {{Bubble, 9, 9, 4}, true},     {{Bubble, 9, 40, 1}, true},
        {{Bubble, 8, 30, 4}, true},    {{Bubble, 8, 31, 3}, false},   {{Bubble, 8, 60, 2}, true},
        {{Dragon, 8, 80, 5, 4}, true}, {{Dragon, 9, 80, 5, 1}, true}, {{Dragon, 9, 3, 1, 2}, false},
    };
    for (const auto& [left, isClose] : cases) {
        EXPECT_EQ(left.checkSoClose(), isClose) << "line " << left.lowestLine << ", " << left.bubbles << " bubbles";
    }
}

TEST(LevelArt, TheBackgroundChangesEveryTenLevels) {
    // Level 10 still has the first background and 11 the second; 51 wraps round to the first.
    for (const auto& [level, index] : {std::pair{1, 1}, {10, 1}, {11, 2}, {50, 5}, {51, 1}}) {
        EXPECT_EQ(LevelArt::backgroundIndex(level), index) << level;
    }
}
