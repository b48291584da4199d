#pragma once

#include "Foundation/GameCodes.h"
#include "Foundation/Save/SavedRecord.h"

class PropCfg;

/// The player's stock of one booster.
class Prop : public SavedRecord {
public:
    static Prop* create(BoostType id) { return engine::make<Prop>(id); }
    explicit Prop(BoostType id = BoostType::None) : boostID_(id) {}

    BoostType getBoostID() const { return boostID_; }
    void setBoostID(BoostType value) { boostID_ = value; }
    int getCount() const { return count_; }
    void setCount(int value) { count_ = value; }
    void addCount(int pieces) { count_ = countAfter(count_, pieces); }
    /// Also sets the new mark.
    void addCountFromLuckySpin(int pieces);
    /// False when there is none to use.
    bool use();

    /// Just received: its button shows a mark. Not saved.
    bool getIsNew() const { return isNew_; }
    void setIsNew(bool value) { isNew_ = value; }
    void changeNewFlag(bool isNew) { isNew_ = isNew; }

    /// Null when the configuration has none; the getters below then give 0 or "".
    PropCfg* getPropCfg() const;
    /// In coins, for 1, 3 or 9 pieces; 0 for any other number.
    int getPrice(int pieces) const;
    int getUnlockLevel() const;
    /// The booster's name in analytics.
    std::string getItemID() const;

private:
    void codeFields(Fields& fields) override;

    BoostType boostID_;
    int count_ = 0;
    bool isNew_ = false;
};
