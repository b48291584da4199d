/*
 * Builds the row of four start boosters and keeps track of what is chosen and what it costs. A
 * button's press goes to the owner's onPress callback, and the owner is expected to answer with
 * pressBoostItem. Choosing only reserves coins in boostsCoin_; pay takes them together with a life
 * and saves. The sprites are kept in tables by booster, and a locked booster has a plate but no
 * button, price or tick, so the methods that change a chosen booster must be called only for
 * unlocked ones. reportStart comes after a successful payment.
 */
#include "Dialogs/LevelStart/BoosterOffer.h"

#include "Dialogs/Boosters/BoosterNames.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/actions/Actions.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr int kSlotCount = 4;
constexpr int kMarkZ = 1;
// Above the owner's help shadow, which lies at 1 on the same panel.
constexpr int kFreePlateZ = 2;
constexpr float kPressedScale = 1.05f;

std::string keyOf(BoostType id) {
    return std::to_string(toInt(id));
}

// Slots count from 0 at the left. On a phone slot 2 stands at x 135 + 2 * 152 = 439.
Point buttonPosition(int slot) {
    return resPoint({135, 320}, {215, 570}) + Point{resNumber(152, 270) * static_cast<float>(slot), 0};
}

Point platePosition(int slot) {
    return {buttonPosition(slot).x, resNumber(225, 404)};
}

void sparkle(MenuItem* button) {
    ParticleSystem* sparks = ParticleSystem::create("Particle/ChoosedBoostsParticle.plist");
    // The sparks are mere decoration: if they can't be loaded, the choice goes on without them.
    if (!sparks) return;
    sparks->setScale(0.4f);
    sparks->runAction(actions::sequence(actions::delay(1.5f), actions::removeSelf()));
    ui::put(button, sparks, button->getContentCenter(), kMarkZ);
}

Sprite* pressed(Sprite* picture) {
    picture->setScale(kPressedScale);
    return picture;
}

} // namespace

void BoosterOffer::initBoostsItems(const Setup& setup) {
    offerPanel_ = setup.panel;
    offerLevel_ = setup.level;
    offerHard_ = setup.hard;
    // Must be set before a button can be pressed, since the button callbacks call it through this
    // object.
    onPress_ = setup.onPress;
    offerArt_.addSheet("MainMenuLayer/Font/FontLevel.plist");
    offerArt_.addSheet("AlertLayer/LevelBoostsLayer.plist");
    if (offerHard_) offerArt_.addSheet("AlertLayer/LevelBoostsLayerHard.plist");
    boostsTitle_ = ui::put(offerPanel_, levelArt(localized("LevelBoostsLayer/boosts_title_{}.png"), offerHard_),
                           {offerPanel_->getContentCenter().x, resNumber(428, 748)});

    // The members are initialised in this order, so the plates are added first and lie beneath the
    // icons, with the numbers on top.
    const Layers layers{.plates = ui::put(offerPanel_, Node::create(), {}),
                        .icons = ui::put(offerPanel_, Node::create(), {}),
                        .numbers = ui::put(offerPanel_, Node::create(), {})};
    int slot = 0;
    for (BoostType id : {setup.first, BoostType::FiveMoreShots, BoostType::SuperShooter, BoostType::FullEnergy}) {
        const int unlockLevel = gameUser().getPropWithID(id)->getUnlockLevel();
        // The unlock level itself already counts as open: a booster unlocked at 15 is locked on
        // level 14 and on offer on 15. Locked ones still use up a slot, so the row keeps its
        // spacing. A gift that is still locked isn't marked free.
        if (offerLevel_ < unlockLevel) {
            addLocked(layers, id, slot++, unlockLevel);
            continue;
        }
        const bool free = id == setup.free;
        addBoostItem(layers, id, slot++, free ? setup.freeMenu : setup.menu);
        // Comes after addBoostItem, because it takes away the coin and price and moves the plate
        // created there.
        if (free) markFree(id);
    }
}

Sprite* BoosterOffer::addPlate(const Layers& layers, BoostType id, int slot) {
    Sprite* plate =
        ui::put(layers.plates, levelArt("LevelBoostsLayer/message_bg.png", offerHard_), platePosition(slot));
    messageBgSprites_.set(id, plate);
    return plate;
}

std::pair<Sprite*, Node*> BoosterOffer::addTag(const Layers& layers, const std::string& frame, int number,
                                               int slot) const {
    const Point middle = platePosition(slot);
    Node* label = levelFontLabel(number, offerHard_);
    label->setScale(0.5f);
    // The bounding box includes the scale, so the label must be scaled before it is measured. Each
    // part moves by half the other's width, which centres the pair: with a label 40 wide and an
    // icon 30 wide, the icon covers -35 to -5 and the label -5 to 35 around the middle.
    const float half = label->getBoundingBox().size.width / 2;
    Sprite* icon = ui::put(layers.icons, frame, middle - Point{half, 0});
    ui::put(layers.numbers, label, middle + Point{icon->getContentSize().width / 2, 0});
    return {icon, label};
}

void BoosterOffer::addLocked(const Layers& layers, BoostType id, int slot, int unlockLevel) {
    ui::put(offerPanel_, levelArt("LevelBoostsLayer/boosts_lock.png", offerHard_), buttonPosition(slot))
        ->setTag(toInt(id));
    addPlate(layers, id, slot);
    addTag(layers, levelArt("LevelBoostsLayer/lv.png", offerHard_), unlockLevel, slot);
}

void BoosterOffer::addBoostItem(const Layers& layers, BoostType id, int slot, Menu* menu) {
    Sprite* plate = addPlate(layers, id, slot);
    // Two separate sprites are needed, because the pressed one is enlarged and each can have only
    // one parent.
    auto* button = ui::button(getBoostsNormalSpriteWithID(id), pressed(getBoostsNormalSpriteWithID(id)),
                              [this, id](MenuItem*) { onPress_(id); });
    // The z order falls from 4 at the left to 1 at the right, so where neighbours overlap the left
    // one is on top, along with its tick and sparks.
    ui::put(menu, button, buttonPosition(slot), kSlotCount - slot)->setTag(toInt(id));
    boostsSprites_.set(id, button);

    const Size size = button->getContentSize();
    Sprite* tick =
        ui::put(button, "LevelBoostsLayer/choosed_icon.png", {size.width * 0.84f, size.height * 0.2f}, kMarkZ);
    tick->setVisible(false);
    choosedSprite_.set(id, tick);

    const int price = gameUser().getPropWithID(id)->getPrice(1);
    const auto [coin, label] = addTag(layers, "LevelBoostsLayer/coin.png", price, slot);
    coinSprites_.set(id, coin);
    coinLabels_.set(id, label);
    Sprite* sold = ui::putCentered(plate, levelArt(localized("LevelBoostsLayer/sold_{}.png"), offerHard_));
    sold->setVisible(false);
    soldSprites_.set(id, sold);
    boostsPrices_.set(id, String::create(std::to_string(price)));
}

void BoosterOffer::markFree(BoostType id) {
    free_ = id;
    // The references returned by erase keep the nodes alive until they are off the screen.
    // Dropping the table entries tells showChosen that this booster has no price to hide or show.
    // Its number stays in boostsPrices_, so code that counts coins must ask for free_ first.
    if (const RefPtr<Sprite> coin = coinSprites_.erase(id)) coin->removeFromParent();
    if (const RefPtr<Node> label = coinLabels_.erase(id)) label->removeFromParent();
    const RefPtr<Sprite> plate = messageBgSprites_.get(id);
    freeCaption_ = ui::putCentered(plate, levelArt(localized("LevelBoostsLayer/free_{}.png"), offerHard_));
    // The local reference holds the plate while it has no parent. It moves from the plates' layer
    // to the panel itself so that it can rise above the help shadow, and its hidden sold mark goes
    // with it.
    plate->removeFromParent();
    ui::put(offerPanel_, plate.get(), plate->getPosition(), kFreePlateZ);
}

Sprite* BoosterOffer::getBoostsNormalSpriteWithID(BoostType id) const {
    return ui::picture(levelArt("LevelBoostsLayer/boosts_" + boosterArtName(id) + "_on.png", offerHard_));
}

Sprite* BoosterOffer::getBoostsSelectedSpriteWithID(BoostType id) const {
    return ui::picture(levelArt("LevelBoostsLayer/boosts_" + boosterArtName(id) + "_down.png", offerHard_));
}

int BoosterOffer::getPrice(BoostType id) const {
    const String* price = boostsPrices_.get(id);
    // A booster without a button has no entry and counts as 0.
    return price ? price->intValue() : 0;
}

bool BoosterOffer::checkWhetherChoosedBoosts(BoostType id) const {
    return choosedBoostsDic_->contains(keyOf(id));
}

BoosterOffer::Choice BoosterOffer::pressBoostItem(BoostType id) {
    // The free booster can't be given back: a press on it is treated as a choice even if it is
    // already chosen.
    if (id == free_ || !checkWhetherChoosedBoosts(id)) return chooseBoostItem(id);
    unchooseBoostItem(id);
    return Choice::Unchosen;
}

BoosterOffer::Choice BoosterOffer::chooseBoostItem(BoostType id) {
    playEffect(Sfx::ChooseBoosts);
    const int price = getPrice(id);
    // Coins already reserved are taken off first. With 100 coins, 60 of them reserved, a booster
    // for 50 is too dear because only 40 are left, while one for 40 still fits.
    if (id != free_ && gameUser().getCoin() - boostsCoin_ < price) return Choice::TooDear;

    showChosen(id, true);
    choosedBoostsDic_->setString(keyOf(id), keyOf(id));
    sparkle(boostsSprites_.get(id));
    // The caption makes way for the sold mark and the button is switched off, so the gift can be
    // taken only once. Returning here also keeps its price out of the reserved sum.
    if (id == free_) {
        if (freeCaption_) freeCaption_->removeFromParent();
        freeCaption_.reset();
        boostsSprites_.get(id)->setEnabled(false);
        return Choice::TookFree;
    }
    addBoostsCoins(price);
    return Choice::Chosen;
}

void BoosterOffer::unchooseBoostItem(BoostType id) {
    showChosen(id, false);
    choosedBoostsDic_->erase(keyOf(id));
    // Must match the amount added on choosing; both read the price stored when the row was built.
    subBoostsCoins(getPrice(id));
}

void BoosterOffer::showChosen(BoostType id, bool chosen) {
    MenuItemSprite* button = boostsSprites_.get(id);
    const auto picture =
        chosen ? &BoosterOffer::getBoostsSelectedSpriteWithID : &BoosterOffer::getBoostsNormalSpriteWithID;
    button->setNormalImage((this->*picture)(id));
    button->setSelectedImage(pressed((this->*picture)(id)));
    // The pressed picture is 5% larger, so new pictures have to be centred again or the button
    // would seem to shift when touched.
    ui::centerImages(button);

    choosedSprite_.get(id)->setVisible(chosen);
    soldSprites_.get(id)->setVisible(chosen);
    for (Node* price : {static_cast<Node*>(coinSprites_.get(id)), coinLabels_.get(id)}) {
        // The entries of the free booster were erased in markFree, so both may be null here.
        if (price) price->setVisible(!chosen);
    }
}

BoosterOffer::Payment BoosterOffer::pay() {
    GameUser& user = gameUser();
    // Both checks come before any change, so a refusal leaves lives, coins and choices as they
    // were.
    if (user.getCurrentLives() <= 0) return Payment::NoLives;
    // The lives shop may have taken coins since the boosters were chosen.
    if (user.getCoin() < boostsCoin_) return Payment::TooFewCoins;

    // Whether lives are endless is noted in the record as it stands at the start, and a life is
    // spent only if they are not.
    const bool unlimited = user.checkWhetherShowEndlessLife();
    user.setIsInGameHaveEndless(unlimited);
    if (!unlimited) user.spendLifeOnLevel();
    // The sum is emptied as it is spent, so it can't be charged a second time. The save follows
    // both deductions and so holds them together.
    user.useCoin(std::exchange(boostsCoin_, 0));
    DataSource::saveDataSource();
    return Payment::Paid;
}

void BoosterOffer::reportStart() const {
    const std::string levelName = "Level_" + std::to_string(offerLevel_);
    KRUmengHelper::startLevel(levelName);
    // If the gift was taken, the start of the level is all that is reported.
    if (checkWhetherChoosedBoosts(free_)) return;

    for (const std::string& key : choosedBoostsDic_->keys()) {
        // Key and value are the same number as text, so the value leads back to the booster.
        const auto id = static_cast<BoostType>(choosedBoostsDic_->valueForKey(key)->intValue());
        const std::string item = gameUser().getPropWithID(id)->getItemID();
        if (item.empty()) continue;
        // The price is read from the player's props again, since the reserved sum is already 0
        // after payment. Each booster is bought for this one level, so a purchase and a use of 1
        // are reported together.
        const auto price = static_cast<float>(gameUser().getPropWithID(id)->getPrice(1));
        KRUmengHelper::buy(item, price, 1);
        KRUmengHelper::use(item, price, 1);
        KRUmengHelper::event("Boosters", {{item, levelName}});
    }
}
