#pragma once

#include <string>

#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Config/PropCfg.h"
#include "Foundation/Config/RouletteBonusCfg.h"
#include "Foundation/Config/ShopPack.h"

/// The rules of the game as data: levels, map points, products, boosters, daily bonuses, prizes and shop packs.
/// They are read once from an enciphered archive in the package, which the build makes from plain lists.
class GameConfig {
public:
    static constexpr const char* kArchiveInPackage = "EncryConfig/GameCfg.bin";
    /// What encryptGameCfg writes into the writable folder.
    static constexpr const char* kBuiltArchive = "GameCfg.bin";

    static GameConfig* sharedGameConfig();

    /// Reads the package's archive; nothing changes when it cannot be read.
    void decryptGameCfg();
    /// Builds the archive from the package's lists under "Config/", with the levels up to the first that is missing.
    /// False, with a log line, when a list cannot be read or the archive cannot be written.
    bool encryptGameCfg();

    /// Never null: a table that the archive did not give is read from its list under "Config/", or else is empty.
    engine::Dictionary* getLevelPointsDic();
    engine::Array* getProductsDic();
    engine::Array* getDailyBonusDic();
    engine::Dictionary* getLevelDataDic();
    /// Reads a level's list anew; null when there is none.
    static engine::Dictionary* getLevelCfgDic(int level);

    /// These are null, or empty, when the archive lacks them.
    PropCfg* getPropCfgWithID(BoostType id) const { return props_.get(id); }
    /// The same object every time, so a change to it lasts for the rest of the run.
    LevelCfg* getLevelCfgWithLevel(int level) const { return levels_.get(std::to_string(level)); }
    /// In the order of the wheel.
    const engine::Vector<RouletteBonusCfg>& getRouletteBonusArray() const { return prizes_; }
    /// Counted from 0.
    ShopPack* getShopPackWithID(int index) const;

private:
    void readTables(const engine::Dictionary& root);

    engine::RefPtr<engine::Dictionary> levelPoints_;
    engine::RefPtr<engine::Array> products_;
    engine::RefPtr<engine::Array> dailyBonus_;
    engine::RefPtr<engine::Dictionary> levelData_;
    engine::Map<BoostType, PropCfg> props_;
    engine::Map<std::string, LevelCfg> levels_;
    engine::Vector<RouletteBonusCfg> prizes_;
    engine::Vector<ShopPack> shopPacks_;
};
