/*
 * Builds one unlocked booster slot, or the picture of a locked one, and switches an unlocked slot
 * between priced, free and chosen. The constructor creates the button, tick, price tag and sold
 * caption once; afterwards showChosen changes only frames and visibility and adds sparks. markFree
 * swaps the price tag for a caption, so showPrice works with whichever of these parts exist.
 * Buttons and plates take their place from the slot index, which keeps locked and unlocked slots
 * in line.
 */
#include "Dialogs/LevelStart/BoosterSlot.h"

#include <tuple>
#include <utility>

#include "Dialogs/Boosters/BoosterNames.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr int kSlotCount = 4;
constexpr int kMarkZ = 1;
constexpr int kFreePlateZ = 2;

Point buttonPosition(int index) {
    return resPoint({135, 320}, {215, 570}) + Point{resNumber(152, 270) * static_cast<float>(index), 0};
}

Point platePosition(int index) {
    return {buttonPosition(index).x, resNumber(225, 404)};
}

Sprite* addPlate(const BoosterSlot::Place& place) {
    return ui::put(place.layers->plates, levelArt("LevelBoostsLayer/message_bg.png", place.hard),
                   platePosition(place.index));
}

/// A small picture and a number, centred on the plate together.
std::pair<Node*, Node*> addTag(const BoosterSlot::Place& place, const std::string& frame, int number) {
    // Each part moves aside by half the other's width, so that they touch and the pair is centred.
    // With an icon 40 wide and a number 60 wide, the icon's middle is at -30 and the number's at
    // +20, and together they span -50 to +50.
    const Point middle = platePosition(place.index);
    Node* label = levelFontLabel(number, place.hard);
    label->setScale(0.5f);
    const float half = label->getBoundingBox().size.width / 2;
    Node* icon = ui::put(place.layers->icons, frame, middle - Point{half, 0});
    ui::put(place.layers->numbers, label, middle + Point{icon->getContentSize().width / 2, 0});
    return {icon, label};
}

} // namespace

void BoosterSlot::addLocked(const Place& place, BoostType id, int unlockLevel) {
    ui::put(place.panel, levelArt("LevelBoostsLayer/boosts_lock.png", place.hard), buttonPosition(place.index))
        ->setTag(toInt(id));
    addPlate(place);
    addTag(place, levelArt("LevelBoostsLayer/lv.png", place.hard), unlockLevel);
}

BoosterSlot::BoosterSlot(const Place& place, Menu* menu, BoostType id, int price, ui::OnPress onPress)
    : id_(id), hard_(place.hard), panel_(place.panel), plate_(addPlate(place)) {
    // The z order falls from 4 at the left slot to 1 at the right, so a button that overlaps its
    // right neighbour is drawn over it.
    button_ = ui::put(menu, ui::zoomButton(frame(false), 1.05f, std::move(onPress)), buttonPosition(place.index),
                      kSlotCount - place.index);
    button_->setTag(toInt(id));
    const Size size = button_->getContentSize();
    tick_ = ui::put(button_, "LevelBoostsLayer/choosed_icon.png", {size.width * 0.84f, size.height * 0.2f}, kMarkZ);
    std::tie(priceIcon_, priceNumber_) = addTag(place, "LevelBoostsLayer/coin.png", price);
    soldCaption_ = ui::putCentered(plate_, levelArt(localized("LevelBoostsLayer/sold_{}.png"), hard_));
    // This comes last because it touches the tick, the sold caption and the price parts made
    // above.
    showChosen(false);
}

std::string BoosterSlot::frame(bool chosen) const {
    return levelArt("LevelBoostsLayer/boosts_" + boosterArtName(id_) + (chosen ? "_down.png" : "_on.png"), hard_);
}

// Call this at most once: it uses the price parts unchecked and leaves them null.
void BoosterSlot::markFree() {
    for (Node* price : {priceIcon_.get(), priceNumber_.get()}) price->removeFromParent();
    priceIcon_.reset();
    priceNumber_.reset();
    freeCaption_ = ui::putCentered(plate_, levelArt(localized("LevelBoostsLayer/free_{}.png"), hard_));
    // plate_ holds a reference, so the plate survives without a parent. Its position stays valid
    // because the layer it leaves lies at the panel's origin.
    plate_->removeFromParent();
    ui::put(panel_, plate_.get(), plate_->getPosition(), kFreePlateZ);
}

void BoosterSlot::showPrice(bool shown) {
    for (Node* price : {priceIcon_.get(), priceNumber_.get(), freeCaption_.get()}) {
        if (price) price->setVisible(shown);
    }
}

void BoosterSlot::showChosen(bool chosen) {
    // Both images get the same frame, so a press does not change which state the button shows.
    for (Node* image : {button_->getNormalImage(), button_->getSelectedImage()}) {
        static_cast<Sprite*>(image)->setSpriteFrameName(frame(chosen));
    }
    tick_->setVisible(chosen);
    soldCaption_->setVisible(chosen);
    showPrice(!chosen);
    if (chosen) sparkle();
}

void BoosterSlot::sparkle() {
    ParticleSystem* sparks = ParticleSystem::create("Particle/ChoosedBoostsParticle.plist");
    if (!sparks) return;
    sparks->setScale(0.4f);
    // The sparks remove themselves after 1.5 seconds, so repeated choices leave nothing behind on
    // the button.
    sparks->runAction(actions::sequence(actions::delay(1.5f), actions::removeSelf()));
    ui::put(button_, sparks, button_->getContentCenter(), kMarkZ);
}
