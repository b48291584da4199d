/*
 * Darkens the screen, flies a gift box in and fades in the booster's picture and a claim button on
 * their own delays. The layer takes the touches that its menu leaves, so nothing behind it reacts.
 * Claiming informs the delegate and then removes the layer.
 */
#include "Dialogs/Rewards/VideoGiftLayer.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kBoxZ = 3;
constexpr int kBoosterZ = 5;

Point aboveMiddle(float phone, float tablet) {
    return winSize().center() + Point{0, resNumber(phone, tablet)};
}

// The node is hidden as well as transparent during the wait, so show must come before the fade.
// Opacity passes to the children, so a node made of several pictures fades as one.
void reveal(Node* node, float wait, float seconds) {
    node->setCascadeOpacityEnabled(true);
    node->setVisible(false);
    node->setOpacity(0);
    node->runAction(sequence(delay(wait), show(), fadeTo(seconds, 255)));
}

// Follows the flight, once that has played to its end.
void didPlayBonusGift(Armature& box) {
    box.play("RouletteGiftLight");
}

/// The box's sheet has the caption in English and the two Chinese only.
std::string claimCaption(const std::string& state) {
    return localized("VideoGiftLayer/claim_" + state + (ui::isChinese() ? "_{}.png" : "_en.png"));
}

} // namespace

VideoGiftLayer::VideoGiftLayer(BoostType booster) {
    // The art comes first, since the button and the gift are made from it.
    loadResources();
    addChild(ColorLayer::create({0, 0, 0, 204}));
    addClaimButton();
    addGift(booster);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void VideoGiftLayer::loadResources() {
    art_.addArmature("GameAnimation/VideoSpin/RouletteGift.ExportJson");
    art_.addSheet("AlertLayer/VideoGiftLayer.plist");
}

void VideoGiftLayer::addClaimButton() {
    MenuItem* claim = ui::captionedButton({"AlertButton/exitbutton_on.png", "AlertButton/exitbutton_down.png"},
                                          {claimCaption("on"), claimCaption("down")}, resNumber(3, 6),
                                          [this](MenuItem*) { collectAction(); });
    claim->setPosition(aboveMiddle(-310, -474));
    reveal(claim, 0.8f, 0.5f);
    // One below the layer's own priority, so the button is asked before the layer takes the touch.
    ui::putMenu(this, Menu::create({claim}))->setTouchPriority(kTouchPriority - 1);
}

void VideoGiftLayer::addGift(BoostType booster) {
    // Without the armature the booster and the button still appear, so the player can always
    // leave.
    if (Armature* box = Armature::create("RouletteGift")) {
        ui::put(this, box, aboveMiddle(160, 376), kBoxZ);
        box->playOnce("RouletteGiftFly", [box] { didPlayBonusGift(*box); });
    }
    // The check relies on the order of BoostType. Other values show the box without a picture.
    if (booster < BoostType::Color || booster > BoostType::MagicBall) return;
    const std::string frame = "VideoGiftLayer/bonus_" + std::to_string(toInt(booster)) + ".png";
    // The picture is complete after 1.33 + 0.2 = 1.53 seconds, the claim button already after 0.8
    // + 0.5 = 1.3.
    reveal(ui::put(this, frame, aboveMiddle(60, 156), kBoosterZ), 1.33f, 0.2f);
}

void VideoGiftLayer::collectAction() {
    playEffect(Sfx::Button);
    // The delegate is called before the removal, which may destroy this layer; no member is used
    // after it.
    if (delegate_) delegate_->VideoGiftLayerDidCollect(this);
    removeFromParent();
}
