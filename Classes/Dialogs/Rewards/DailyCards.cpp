/*
 * Builds the cards of the daily bonus as nodes ready for the dialog's panel. The three builders,
 * for passed, present and future days, choose the background and extras, and one shared step puts
 * the card in its place and adds the day strip, the prize picture and the count. Prizes come from
 * the game's configuration and pictures from the dialog's sheet. Nothing is remembered between
 * calls, so a card whose day changes state has to be built anew.
 */
#include "Dialogs/Rewards/DailyCards.h"

#include "Dialogs/Common/Lettering.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Util/DictionaryPath.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace daily {
namespace {

constexpr int kCoinsType = 1;
constexpr int kCardsInTopRow = 4;
constexpr int kDecorationZ = 1;
constexpr int kFrontZ = 2;

/// On the card's middle line, at a part of its height.
Point atHeight(const Node* card, float part) {
    return {card->getContentCenter().x, card->getContentSize().height * part};
}

/// "Day 3" in the shade "pass" or "now". The digit comes first in Arabic, and stands inside the Chinese word.
void addDayStrip(Node* card, int day, const std::string& shade) {
    Sprite* strip = ui::put(card, frame("day_bg_" + shade), atHeight(card, 0.87f), kDecorationZ);
    Sprite* word = ui::putCentered(strip, frame("day_" + shade + (ui::isChinese() ? "_zh" : "_{}")));
    Sprite* digit = ui::putCentered(strip, frame("day" + shade + "_" + std::to_string(day)));
    // The Chinese word leaves room for the digit, so both stay centred on the strip.
    if (ui::isChinese()) return;
    // Each part moves by half the other's width, which keeps the pair centred as a whole. With a
    // word 60 wide and a digit 20 wide, the word moves 10 left and covers -40 to 20, and the digit
    // moves 30 right and covers 20 to 40.
    const float side = ui::isArabic() ? -0.5f : 0.5f;
    word->setPosition(word->getPosition() - Point{side * digit->getContentSize().width, 0});
    digit->setPosition(digit->getPosition() + Point{side * word->getContentSize().width, 0});
}

void decorate(Node* card, int day, const std::string& shade) {
    card->setPosition(cardPlace(day));
    addDayStrip(card, day, shade);
    ui::put(card, getSpriteFrameNameWithType(day), atHeight(card, 0.51f), kDecorationZ);
    auto* count = KRLabelSpriteFrame::create(std::to_string(prizeOfDay(day).count), "DailyBonusLayer/", kTexture);
    count->setAnchorPoint(kAnchorCenter);
    count->setCharacterOffset({resNumber(-5, -8), 0});
    ui::put(card, count, atHeight(card, 0.16f), kDecorationZ);
}

/// Sparks that run from the top middle down one side (-1 left, 1 right) to the bottom middle, again and again.
void addEdgeSparks(Node* card, float side) {
    ParticleSystem* sparks = ParticleSystem::create("Particle/particle_1.plist");
    if (!sparks) return;
    const float radius = resNumber(22, 38);
    const Size size = card->getContentSize();
    // The straight run stops one radius short of the edge, and the curve covers the rest. A
    // negative side mirrors both.
    const float across = side * (size.width / 2 - radius);
    const float turn = side * radius;
    const Point start = atHeight(card, 1);

    sparks->setPositionType(ParticlePositionType::Relative);
    ui::put(card, sparks, start, kFrontZ);
    // The steps add up to no sideways movement and one card height down, so each round ends at the
    // bottom middle after 2.62 seconds. Without the jump back to the start, the next round would
    // begin there and drift off the card.
    sparks->runAction(repeatForever(sequence(moveBy(0.56f, {across, 0}),
                                             bezierBy(0.25f, {turn / 2, 0}, {turn, -radius / 2}, {turn, -radius}),
                                             moveBy(1, {0, 2 * radius - size.height}),
                                             bezierBy(0.25f, {0, -radius / 2}, {-turn / 2, -radius}, {-turn, -radius}),
                                             moveBy(0.56f, {-across, 0}), place(start))));
}

} // namespace

Prize prizeOfDay(int day) {
    // Days count from 1 but the configured list from 0, so a day below 1 has no entry.
    const auto* entry = GameConfig::sharedGameConfig()->getDailyBonusDic()->at<Dictionary>(day - 1);
    return {intAtPath(entry, "type") == kCoinsType, intAtPath(entry, "count")};
}

Point cardPlace(int day) {
    // The lower row's start lies far to the left because the step still counts from day 1. On a
    // phone day 5 stands at -432 + 4 * 160 = 208.
    const Point first = day <= kCardsInTopRow ? resPoint({125, 643}, {212, 1118}) : resPoint({-432, 404}, {-758, 700});
    return first + Point{resNumber(160, 276) * static_cast<float>(day - 1), 0};
}

std::string frame(const std::string& name) {
    return localized("DailyBonusLayer/" + name + ".png");
}

std::string getSpriteFrameNameWithType(int day) {
    return frame("bonus_" + std::to_string(day));
}

Node* passedCard(int day) {
    Sprite* card = ui::picture(frame("item_pass"));
    decorate(card, day, "pass");
    ui::putCentered(card, frame("collect_icon_{}"), resNumber(25, 50), kFrontZ);
    return card;
}

MenuItem* todaysCard(int day, ui::OnPress onPress) {
    MenuItemSprite* card = ui::button(frame("item_now"), frame("item_now"), std::move(onPress));
    // Both states use the same picture, so this slight darkening is what shows a press.
    card->getSelectedImage()->setColor({220, 220, 220});
    ui::putCentered(card, frame("select"), 0, kDecorationZ);
    decorate(card, day, "now");
    addEdgeSparks(card, -1);
    addEdgeSparks(card, 1);
    return card;
}

Node* futureCard(int day) {
    Sprite* card = ui::picture(frame("item_future"));
    // Coming days share the lettering of today's card. Their background sets them apart, and they
    // take no press.
    decorate(card, day, "now");
    return card;
}

} // namespace daily
