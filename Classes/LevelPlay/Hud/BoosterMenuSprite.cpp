/*
 * Draws one booster button and keeps its badge in step with the count. createWithBoostID picks the
 * pictures through the constructor and then lets initWithBoostID add pedestal and badge. Later
 * changes pass through showCount, which works on the button's own copy of the count and leaves the
 * saved Prop alone.
 */
#include "LevelPlay/Hud/BoosterMenuSprite.h"

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr Color3 kDimmed{125, 125, 125};

Sprite* boosterImage(BoostType boost) {
    switch (boost) {
        case BoostType::Color:
            return ui::picture("BoosterInLayer/booster_color_on.png");
        case BoostType::Fire:
            return ui::picture("BoosterInLayer/booster_fire_on.png");
        case BoostType::Lightning:
            return ui::picture("BoosterInLayer/booster_lightprop_on.png");
        case BoostType::MagicBall:
            return ui::picture("BoosterInLayer/booster_magic_on.png");
        default:
            return ui::picture("BoosterInLayer/booster_lock.png");
    }
}

void addPedestal(Node* node) {
    ui::put(node, "BoosterInLayer/booster_bg.png", {node->getContentCenter().x, 0}, Node::kBehindParent)
        ->setAnchorPoint({0.5f, 0});
}

} // namespace

BoosterMenuSprite* BoosterMenuSprite::createWithBoostID(BoostType boost, int level, bool isLocked, Callback onPress) {
    // A locked button is built as None, which boosterImage turns into the padlock.
    const BoostType shown = isLocked ? BoostType::None : boost;
    auto* button = make<BoosterMenuSprite>(shown, std::move(onPress));
    button->initWithBoostID(shown, level, isLocked);
    return button;
}

Node* BoosterMenuSprite::createPicture(BoostType boost) {
    Node* picture = boosterImage(boost);
    addPedestal(picture);
    return picture;
}

BoosterMenuSprite::BoosterMenuSprite(BoostType boost, Callback onPress)
    : MenuItemSprite(boosterImage(boost), boosterImage(boost), nullptr, std::move(onPress)) {}

void BoosterMenuSprite::initWithBoostID(BoostType boost, int level, bool isLocked) {
    isLock_ = isLocked;
    getSelectedImage()->setColor(kDimmed);
    addPedestal(this);
    // Locked buttons get no badge, so badge_ stays null and showCount only stores the number.
    if (isLocked) return;

    const Prop* prop = gameUser().getPropWithID(boost);
    count_ = prop->getCount();
    badge_ = ui::put(this, "BoosterInLayer/unlimited.png", resPoint({76, 26}, {128, 40}), Node::kAboveSiblings);
    // On the unlock level the "unlimited" picture stays until use or buy calls showCount.
    if (level != prop->getUnlockLevel()) showCount(count_);
}

void BoosterMenuSprite::showCount(int count) {
    count_ = count;
    if (!badge_) return;
    // The old number is a child of the badge and would show through the new one. Using the last
    // booster takes the count from 1 to 0, which leaves the plus picture without a number.
    badge_->removeAllChildren();
    badge_->setSpriteFrameName(count > 0 ? "BoosterInLayer/count.png" : "BoosterInLayer/add.png");
    if (count <= 0) return;

    auto* label = KRLabelSpriteFrame::create(std::to_string(count), "FontBoosterCount/",
                                             "MainMenuLayer/Font/FontBoosterCount.pvr.ccz");
    label->setAnchorPoint(kAnchorCenter);
    label->setCharacterOffset({-5, 0});
    ui::put(badge_, label, badge_->getContentCenter());
}

// Dims the normal picture as well, which setEnabled alone is not asked to do here.
void BoosterMenuSprite::showEnable(bool enable) {
    getNormalImage()->setColor(enable ? kWhite : kDimmed);
    setEnabled(enable);
}
