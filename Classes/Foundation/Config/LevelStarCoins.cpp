/*
 * Reads the bounds for a range of levels from nested paths such as "Star_1/LessCoin" and draws
 * coin amounts between them.
 */
#include "Foundation/Config/LevelStarCoins.h"

#include "Foundation/Util/DictionaryPath.h"
#include "KRKit/Util/KRRandomHelper.h"

LevelStarCoins::LevelStarCoins(const engine::Dictionary* entry)
    : levelDisMin_(intAtPath(entry, "LevelDisMin")),
      levelDisMax_(intAtPath(entry, "LevelDisMax")),
      starOneLessCoin_(intAtPath(entry, "Star_1/LessCoin")),
      starOneMaxCoin_(intAtPath(entry, "Star_1/MaxCoin")),
      starTwoLessCoin_(intAtPath(entry, "Star_2/LessCoin")),
      starTwoMaxCoin_(intAtPath(entry, "Star_2/MaxCoin")),
      starThreeLessCoin_(intAtPath(entry, "Star_3/LessCoin")),
      starThreeMaxCoin_(intAtPath(entry, "Star_3/MaxCoin")) {}

int LevelStarCoins::draw(int least, int most) {
    // For bounds 10 and 15 the offset comes from randomIntBetween(0, 6); the + 1 is what lets 15
    // come up.
    return least + korvane::KRRandomHelper::randomIntBetween(0, most - least + 1);
}
