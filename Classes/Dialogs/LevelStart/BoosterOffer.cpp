#include "Dialogs/LevelStart/BoosterOffer.h"

#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"

using namespace engine;
using namespace korvane;

namespace {

std::string keyOf(BoostType id) {
    return std::to_string(toInt(id));
}

int priceOf(BoostType id) {
    return gameUser().getPropWithID(id)->getPrice(1);
}

} // namespace

void BoosterOffer::initBoostsItems(const Setup& setup) {
    level_ = setup.level;
    art_.addSheet("MainMenuLayer/Font/FontLevel.plist");
    art_.addSheet("AlertLayer/LevelBoostsLayer.plist");
    if (setup.hard) art_.addSheet("AlertLayer/LevelBoostsLayerHard.plist");
    title_ = ui::put(setup.panel, levelArt(localized("LevelBoostsLayer/boosts_title_{}.png"), setup.hard),
                     {setup.panel->getContentCenter().x, resNumber(428, 748)});

    const BoosterSlot::Layers layers{.plates = ui::put(setup.panel, Node::create(), {}),
                                     .icons = ui::put(setup.panel, Node::create(), {}),
                                     .numbers = ui::put(setup.panel, Node::create(), {})};
    int index = 0;
    for (BoostType id : {setup.first, BoostType::FiveMoreShots, BoostType::SuperShooter, BoostType::FullEnergy}) {
        const BoosterSlot::Place place{setup.panel, &layers, index++, setup.hard};
        const int unlockLevel = gameUser().getPropWithID(id)->getUnlockLevel();
        if (level_ < unlockLevel) {
            BoosterSlot::addLocked(place, id, unlockLevel);
            continue;
        }
        const bool free = id == setup.free;
        slots_.try_emplace(id, place, free ? setup.freeMenu : setup.menu, id, priceOf(id),
                           [onPress = setup.onPress, id](MenuItem*) { onPress(id); });
        if (free) {
            free_ = id;
            slots_.at(id).markFree();
        }
    }
}

bool BoosterOffer::isChosen(BoostType id) const {
    return chosen_->contains(keyOf(id));
}

BoosterOffer::Choice BoosterOffer::toggle(BoostType id) {
    if (id == free_ || !isChosen(id)) return chooseBoostItem(id);
    unchooseBoostItem(id);
    return Choice::Unchosen;
}

BoosterOffer::Choice BoosterOffer::chooseBoostItem(BoostType id) {
    playEffect(Sfx::ChooseBoosts);
    if (id != free_ && gameUser().getCoin() - boostsCoin_ < priceOf(id)) return Choice::TooDear;

    BoosterSlot& slot = slots_.at(id);
    slot.showChosen(true);
    chosen_->setString(keyOf(id), keyOf(id));
    if (id == free_) {
        slot.getButton()->setEnabled(false);
        return Choice::TookFree;
    }
    boostsCoin_ += priceOf(id);
    return Choice::Chosen;
}

void BoosterOffer::unchooseBoostItem(BoostType id) {
    slots_.at(id).showChosen(false);
    chosen_->erase(keyOf(id));
    boostsCoin_ = std::max(boostsCoin_ - priceOf(id), 0);
}

BoosterOffer::Payment BoosterOffer::pay() {
    GameUser& user = gameUser();
    if (user.getCurrentLives() <= 0) return Payment::NoLives;
    // The lives shop may have taken coins since the boosters were chosen.
    if (user.getCoin() < boostsCoin_) return Payment::TooFewCoins;

    const bool unlimited = user.checkWhetherShowEndlessLife();
    user.setIsInGameHaveEndless(unlimited);
    if (!unlimited) user.spendLifeOnLevel();
    user.useCoin(std::exchange(boostsCoin_, 0));
    DataSource::saveDataSource();
    return Payment::Paid;
}

void BoosterOffer::reportStart() const {
    const std::string levelName = "Level_" + std::to_string(level_);
    KRUmengHelper::startLevel(levelName);
    if (isChosen(free_)) return;

    for (const std::string& key : chosen_->keys()) {
        const auto id = static_cast<BoostType>(chosen_->valueForKey(key)->intValue());
        const std::string item = gameUser().getPropWithID(id)->getItemID();
        if (item.empty()) continue;
        const auto price = static_cast<float>(priceOf(id));
        KRUmengHelper::buy(item, price, 1);
        KRUmengHelper::use(item, price, 1);
        KRUmengHelper::event("Boosters", {{item, levelName}});
    }
}
