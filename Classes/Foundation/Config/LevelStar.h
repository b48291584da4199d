#pragma once

#include "engine/core/Values.h"

/// The stars earned on one level.
class LevelStar : public engine::Object {
public:
    static LevelStar* createWithLevel(int level, int stars) { return engine::make<LevelStar>(level, stars); }
    LevelStar(int level, int stars) : level_(level), starNumber_(stars) {}

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getStarNumber() const { return starNumber_; }
    void setStarNumber(int stars) { starNumber_ = stars; }
    void changeStarNumber(int stars) { setStarNumber(stars); }

    /// Always null: a map point's colour does not depend on its stars.
    static engine::String* getPointColorSpriteFrameName(int /*stars*/) { return nullptr; }

private:
    int level_;
    int starNumber_;
};
