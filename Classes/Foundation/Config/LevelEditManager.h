#pragma once

#include <string>

#include "Foundation/Config/LevelCfg.h"

/// Where every screen gets a level from, and where the editor's work is written to the writable folder.
class LevelEditManager : public engine::Object {
public:
    static LevelEditManager* sharedInstance();

    /// The configuration's shared record; for a level that it lacks, a new empty one. Never null.
    LevelCfg* getLevelCfgWithLevel(int level) const;
    /// The configuration's table of map points.
    engine::Dictionary* getLevelPointsDic() const;
    /// The key of a map point for the running screen; null on a screen whose points cannot be edited.
    static const char* getLevelPlistPath();

    /// Rebuilds the record's lines from its flat texts and writes it to getEditLevelCfgFile. A failure is logged.
    bool saveEditLevelCfgFile(LevelCfg* level) const;
    static std::string getEditLevelCfgFile(int level);
    static std::string getArmatureFilePath();

    /// Moves a level's point to a place on the whole map, in design points, and writes the table of points to
    /// "LevelPoints/". When the table lacks an entry, that is logged and nothing is changed or written.
    bool saveLevelPointFile(int level, engine::Point point) const;

    /// Tables that an editing screen may park here; the game reads none of them.
    engine::Dictionary* getParkedLevelPointsDic() const { return parkedLevelPoints_; }
    void setLevelPointsDic(engine::Dictionary* table) { parkedLevelPoints_ = table; }
    engine::Dictionary* getSpinBonusDic() const { return spinBonus_; }
    void setSpinBonusDic(engine::Dictionary* table) { spinBonus_ = table; }
    engine::Dictionary* getFlipCardDic() const { return flipCard_; }
    void setFlipCardDic(engine::Dictionary* table) { flipCard_ = table; }

private:
    engine::RefPtr<engine::Dictionary> parkedLevelPoints_;
    engine::RefPtr<engine::Dictionary> spinBonus_;
    engine::RefPtr<engine::Dictionary> flipCard_;
};
