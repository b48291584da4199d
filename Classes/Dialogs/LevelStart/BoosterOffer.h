#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "Foundation/GameCodes.h"
#include "GameUtil/ScreenArt.h"
#include "engine/core/Containers.h"
#include "engine/core/Values.h"
#include "engine/input/Menu.h"
#include "engine/render/Sprite.h"

/// The row of four start boosters on a large panel, as the dialogs before a level and after a lost one show it, and
/// the price of playing. Choosing a booster only commits its coins; they are spent, with the life, by pay.
/// Each slot is a button over a plate that shows its price, "free" or "sold"; a locked slot shows its unlock level.
/// A dialog that shows the row derives from this, so that its parts are the dialog's own.
class BoosterOffer {
public:
    template <class T>
    using ByBooster = engine::Map<BoostType, T>;

    struct Setup {
        engine::Node* panel = nullptr;
        /// At the panel's origin; it gets the buttons.
        engine::Menu* menu = nullptr;
        int level = 1;
        bool hard = false;
        /// The dialog answers with pressBoostItem.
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
    engine::Node* getBoostsTitle() const { return boostsTitle_; }
    /// Whether it has a button for the booster; a locked one has none.
    bool hasBoostItem(BoostType id) const { return boostsSprites_.contains(id); }
    /// None unless a slot really gives one away.
    BoostType getFreeBooster() const { return free_; }

    /// Chooses a booster that has a button, or puts it back. The free one cannot be put back.
    Choice pressBoostItem(BoostType id);
    bool checkWhetherChoosedBoosts(BoostType id) const;
    /// The chosen ids, as decimal texts under themselves.
    engine::Dictionary* getChoosedBoostsDic() const { return choosedBoostsDic_; }
    void setChoosedBoostsDic(engine::Dictionary* chosen) { choosedBoostsDic_ = chosen; }
    /// The coins committed to the chosen boosters.
    int getBoostsCoin() const { return boostsCoin_; }
    void setBoostsCoin(int coins) { boostsCoin_ = coins; }

    /// Spends a life, unless they are unlimited, and the committed coins, and saves; or else changes nothing.
    /// No coins are committed afterwards.
    Payment pay();
    /// Tells analytics that the level starts, and which boosters were bought for it.
    void reportStart() const;

    // The parts of the slots. A locked slot has its plate alone.

    /// The price of one, as decimal text.
    const ByBooster<engine::String>& getBoostsPrices() const { return boostsPrices_; }
    void setBoostsPrices(ByBooster<engine::String> prices) { boostsPrices_ = std::move(prices); }
    const ByBooster<engine::MenuItemSprite>& getBoostsSprites() const { return boostsSprites_; }
    void setBoostsSprites(ByBooster<engine::MenuItemSprite> buttons) { boostsSprites_ = std::move(buttons); }
    /// The ticks on the buttons.
    const ByBooster<engine::Sprite>& getChoosedSprite() const { return choosedSprite_; }
    void setChoosedSprite(ByBooster<engine::Sprite> ticks) { choosedSprite_ = std::move(ticks); }
    const ByBooster<engine::Sprite>& getMessageBgSprites() const { return messageBgSprites_; }
    void setMessageBgSprites(ByBooster<engine::Sprite> plates) { messageBgSprites_ = std::move(plates); }
    const ByBooster<engine::Sprite>& getSoldSprites() const { return soldSprites_; }
    void setSoldSprites(ByBooster<engine::Sprite> captions) { soldSprites_ = std::move(captions); }
    /// The coin icons and the prices beside them; both go once a booster is free.
    const ByBooster<engine::Sprite>& getCoinSprites() const { return coinSprites_; }
    void setCoinSprites(ByBooster<engine::Sprite> icons) { coinSprites_ = std::move(icons); }
    const ByBooster<engine::Node>& getCoinLabels() const { return coinLabels_; }
    void setCoinLabels(ByBooster<engine::Node> labels) { coinLabels_ = std::move(labels); }

    /// The booster's picture on its button, and the one that it shows while chosen.
    engine::Sprite* getBoostsNormalSpriteWithID(BoostType id) const;
    engine::Sprite* getBoostsSelectedSpriteWithID(BoostType id) const;

protected:
    ~BoosterOffer() = default;

private:
    /// Nodes at the panel's origin that hold the row's pictures by kind, in the order in which they are drawn: plates,
    /// then the icons on them, then the numbers. Each kind then takes one draw call, not one a slot.
    struct Layers {
        engine::Node* plates;
        engine::Node* icons;
        engine::Node* numbers;
    };

    engine::Sprite* addPlate(const Layers& layers, BoostType id, int slot);
    /// A small picture and a number, centred on the plate together.
    std::pair<engine::Sprite*, engine::Node*> addTag(const Layers& layers, const std::string& frame, int number,
                                                     int slot) const;
    void addLocked(const Layers& layers, BoostType id, int slot, int unlockLevel);
    void addBoostItem(const Layers& layers, BoostType id, int slot, engine::Menu* menu);
    /// Says "free" in place of the price until it is chosen, and stands out of a shadow over the panel.
    void markFree(BoostType id);

    Choice chooseBoostItem(BoostType id);
    void unchooseBoostItem(BoostType id);
    void showChosen(BoostType id, bool chosen);
    void addBoostsCoins(int price) { boostsCoin_ += price; }
    /// Never below 0.
    void subBoostsCoins(int price) { boostsCoin_ = std::max(boostsCoin_ - price, 0); }
    int getPrice(BoostType id) const;

    ScreenArt offerArt_;
    engine::Node* offerPanel_ = nullptr;
    int offerLevel_ = 1;
    bool offerHard_ = false;
    std::function<void(BoostType)> onPress_;
    BoostType free_ = BoostType::None;
    int boostsCoin_ = 0;

    ByBooster<engine::String> boostsPrices_;
    ByBooster<engine::MenuItemSprite> boostsSprites_;
    ByBooster<engine::Sprite> choosedSprite_;
    ByBooster<engine::Sprite> messageBgSprites_;
    ByBooster<engine::Sprite> soldSprites_;
    ByBooster<engine::Sprite> coinSprites_;
    ByBooster<engine::Node> coinLabels_;
    engine::RefPtr<engine::Dictionary> choosedBoostsDic_ = engine::makeOwned<engine::Dictionary>();
    /// Of the free booster, until it is taken.
    engine::RefPtr<engine::Sprite> freeCaption_;
    engine::RefPtr<engine::Node> boostsTitle_;
};
