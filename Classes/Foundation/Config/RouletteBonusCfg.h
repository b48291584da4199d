#pragma once

#include <string>

#include "engine/core/Values.h"

/// A prize of any other type grants nothing.
enum class RouletteBonusType { Coins = 1, Lives = 2, GiftBox = 3 };

/// One prize of the lucky spin.
class RouletteBonusCfg : public engine::Object {
public:
    static RouletteBonusCfg* create(const engine::Dictionary* entry) { return engine::make<RouletteBonusCfg>(entry); }
    explicit RouletteBonusCfg(const engine::Dictionary* entry);

    /// The sprite frame of its picture.
    const std::string& getIconName() const { return iconName_; }
    RouletteBonusType getBonusType() const { return bonusType_; }
    int getNumber() const { return number_; }
    /// Relative chance of being drawn; 0 never wins.
    int getWeight() const { return weight_; }

private:
    std::string iconName_;
    RouletteBonusType bonusType_ = RouletteBonusType::Coins;
    int number_ = 0;
    int weight_ = 0;
};
