/*
 * Holds the reward bounds for a range of levels and draws a new random amount at each request. The
 * getters for one, two and three stars pass their own pair of bounds to one shared draw and store
 * no result. Two calls may therefore differ, and a caller that shows an amount and then pays it
 * has to keep the value.
 */
#pragma once

#include "engine/core/Values.h"

/// The coins that one, two and three stars earn within a range of levels.
class LevelStarCoins : public engine::Object {
public:
    static LevelStarCoins* create(const engine::Dictionary* entry) { return engine::make<LevelStarCoins>(entry); }
    explicit LevelStarCoins(const engine::Dictionary* entry);

    /// A random amount within the bounds, both included.
    int getOneStarCoin() const { return draw(starOneLessCoin_, starOneMaxCoin_); }
    int getTwoStarsCoin() const { return draw(starTwoLessCoin_, starTwoMaxCoin_); }
    int getThreeStarsCoin() const { return draw(starThreeLessCoin_, starThreeMaxCoin_); }

    // The range is only stored: nothing in this class compares a level with it.
    int getLevelDisMin() const { return levelDisMin_; }
    void setLevelDisMin(int value) { levelDisMin_ = value; }
    int getLevelDisMax() const { return levelDisMax_; }
    void setLevelDisMax(int value) { levelDisMax_ = value; }
    // A bound changed by its setter counts from the next draw on.
    int getStarOneLessCoin() const { return starOneLessCoin_; }
    void setStarOneLessCoin(int value) { starOneLessCoin_ = value; }
    int getStarOneMaxCoin() const { return starOneMaxCoin_; }
    void setStarOneMaxCoin(int value) { starOneMaxCoin_ = value; }
    int getStarTwoLessCoin() const { return starTwoLessCoin_; }
    void setStarTwoLessCoin(int value) { starTwoLessCoin_ = value; }
    int getStarTwoMaxCoin() const { return starTwoMaxCoin_; }
    void setStarTwoMaxCoin(int value) { starTwoMaxCoin_ = value; }
    int getStarThreeLessCoin() const { return starThreeLessCoin_; }
    void setStarThreeLessCoin(int value) { starThreeLessCoin_ = value; }
    int getStarThreeMaxCoin() const { return starThreeMaxCoin_; }
    void setStarThreeMaxCoin(int value) { starThreeMaxCoin_ = value; }

private:
    // Expects `least` to be no greater than `most`; the setters store bounds as given.
    static int draw(int least, int most);

    int levelDisMin_;
    int levelDisMax_;
    int starOneLessCoin_;
    int starOneMaxCoin_;
    int starTwoLessCoin_;
    int starTwoMaxCoin_;
    int starThreeLessCoin_;
    int starThreeMaxCoin_;
};
