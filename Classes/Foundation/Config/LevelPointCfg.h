#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Values.h"

/// Where a level's point lies on the world map, whose pages are stacked from the bottom up.
class LevelPointCfg : public engine::Object {
public:
    /// The height of a page in pixels of the phone and the tablet layout.
    static constexpr int kPhonePageHeight = 1280;
    static constexpr int kTabletPageHeight = 2048;

    static LevelPointCfg* create(const engine::Dictionary* entry) { return engine::make<LevelPointCfg>(entry); }
    explicit LevelPointCfg(const engine::Dictionary* entry);

    /// The key under which an entry holds its point for the running screen.
    static const char* getLevelPlistPath();

    /// Counted from 1.
    int getPage() const { return page_; }
    /// In design points on the whole map.
    engine::Point getLevelPosition() const { return position_; }

private:
    engine::Point position_;
    int page_ = 1;
};
