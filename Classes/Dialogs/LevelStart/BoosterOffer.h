#pragma once

#include <functional>
#include <map>

#include "Dialogs/LevelStart/BoosterSlot.h"
#include "GameUtil/ScreenArt.h"
#include "engine/core/Values.h"

/// The row of four start boosters on a large panel, before a level and after a lost one, and the price of playing.
/// Choosing a booster only commits its coins; they are spent, with the life, by pay.
class BoosterOffer {
public:
    struct Setup {
        engine::Node* panel = nullptr;
        /// At the panel's origin; it gets the buttons.
        engine::Menu* menu = nullptr;
        int level = 1;
        bool hard = false;
        /// The dialog answers with toggle.
        std::function<void(BoostType)> onPress;
        /// The other three slots never change.
        BoostType first = BoostType::LongAim;
        /// Given away, if it is on offer and unlocked. Its button goes into `freeMenu`.
        BoostType free = BoostType::None;
        engine::Menu* freeMenu = nullptr;
    };

    enum class Choice { Chosen, Unchosen, TookFree, TooDear };
    enum class Payment { Paid, NoLives, TooFewCoins };

    /// Loads the sheets "LevelBoostsLayer" and "FontLevel", and adds the title and the slots. Until then the offer is
    /// empty.
    void initBoostsItems(const Setup& setup);
    engine::Node* getTitle() const { return title_; }
    /// Whether it has a button for the booster; a locked one has none.
    bool offers(BoostType id) const { return slots_.contains(id); }
    /// None unless a slot really gives one away.
    BoostType getFreeBooster() const { return free_; }

    /// Chooses a booster that has a button, or puts it back. The free one cannot be put back.
    Choice toggle(BoostType id);
    /// The chosen ids, as decimal texts under themselves.
    engine::Dictionary* getChoosedBoostsDic() const { return chosen_; }
    /// The coins committed to the chosen boosters.
    int getBoostsCoin() const { return boostsCoin_; }
    void setBoostsCoin(int coins) { boostsCoin_ = coins; }

    /// Spends a life, unless they are unlimited, and the committed coins, and saves; or else changes nothing.
    /// No coins are committed afterwards.
    Payment pay();
    /// Tells analytics that the level starts, and which boosters were bought for it.
    void reportStart() const;

private:
    bool isChosen(BoostType id) const;
    Choice chooseBoostItem(BoostType id);
    void unchooseBoostItem(BoostType id);

    ScreenArt art_;
    int level_ = 1;
    BoostType free_ = BoostType::None;
    int boostsCoin_ = 0;
    std::map<BoostType, BoosterSlot> slots_;
    engine::RefPtr<engine::Dictionary> chosen_ = engine::makeOwned<engine::Dictionary>();
    engine::RefPtr<engine::Node> title_;
};
