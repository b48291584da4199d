/*
 * Shows the level's goal as a sentence on a banner, with an animated picture beside it that comes
 * in 0.1 seconds later. The timer, a touch and the back key all end in dismiss, which plays the
 * picture's leaving animation and then hands over to the base class. Two flags keep this in order:
 * dismissWhenShown_ remembers a request made while the banner is still moving, and isLeaving_ lets
 * the departure start only once.
 */
#include "LevelPlay/Hud/LevelGoalAlert.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Config/LevelEditManager.h"
#include "KRKit/KRSupport/KRLabelBMFont.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/scene/View.h"
#include "engine/text/SystemLabel.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;
using enum KRLanguageType;

namespace {

/// The picture makes room for the longer sentences.
float armatureX(bool isDragonGoal) {
    const float usual = resNumber(375, 750);
    const float x = byLanguage(usual, {{Spanish, resNumber(330, 680)},
                                       {Portuguese, resNumber(340, 680)},
                                       {French, resNumber(375, 660)},
                                       {Italian, resNumber(375, 660)}});
    if (!isDragonGoal) return x;
    // Languages not listed here keep the x from above: Spanish stays at 330 in the first layout,
    // while French moves from 375 to 340.
    return byLanguage(x,
                      {{Russian, resNumber(340, 670)}, {French, resNumber(340, 670)}, {Arabic, resNumber(330, 680)}});
}

} // namespace

LevelGoalAlert* LevelGoalAlert::createWithLevel(int level) {
    return engine::create<LevelGoalAlert>(&LevelGoalAlert::initWithLevel, level);
}

bool LevelGoalAlert::initWithLevel(int level) {
    const LevelCfg* cfg = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level);
    // A level without a mode keeps the default, Bubble.
    if (cfg->getGameMode() != GameMode::None) gameMode_ = cfg->getGameMode();
    // Set before the base is initialised, so that getBGSprite finds it whenever the base asks for
    // the background.
    isHard_ = cfg->getIsHardMode();
    if (!KRAlertBase::init()) return false;

    Node* label = createGoalLabel();
    const float room = resNumber(476, 1000);
    // The test uses the width with the language's scale, but the new scale replaces that one and
    // so is worked out from the unscaled width. A label 560 wide at 0.9 takes 504, more than 476,
    // and gets 476 / 560 = 0.85.
    if (label->getBoundingBox().size.width > room) label->setScale(room / label->getContentSize().width);
    ui::put(contentNode_, label, {resNumber(515, 995), contentNode_->getContentCenter().y});
    return true;
}

Sprite* LevelGoalAlert::getBGSprite() {
    return ui::enlargedPicture(
        art_.texture(isHard_ ? "AlertLayer/LevelGoalBg_Hard.pvr.ccz" : "AlertLayer/LevelGoalBg.pvr.ccz"));
}

Node* LevelGoalAlert::createGoalLabel() {
    const std::string text = localizedText("LevelGoal" + std::to_string(toInt(gameMode_)));
    if (ui::isArabic()) return ui::arabicLabel(text, resNumber(50, 84), ui::kLightInkColor);

    art_.texture(ui::fontTexture(ui::missionsFont()));
    Node* label = ui::bitmapLabel(text, ui::missionsFont(), resNumber(768, 1536));
    label->setScale(byLanguage(1.0f, {{Russian, 1.1f}, {Portuguese, 0.9f}, {Italian, 0.9f}}));
    return label;
}

void LevelGoalAlert::showInNode(Node* parent) {
    KRAlertBase::showInNode(parent);
    runAction(after(0.1f, [this] { showLevelGoalArmature(); }));
}

void LevelGoalAlert::showLevelGoalArmature() {
    // Started before the picture is loaded, so the banner leaves by itself even when there is no
    // picture.
    runAction(after(2.5f, [this] { dismiss(); }));
    armature_ = Armature::createFromFile(art_.armature("GameAnimation/LevelGoal/LevelGoal.ExportJson"));
    if (!armature_) return;
    const bool isDragonGoal = gameMode_ == GameMode::Dragon;
    const float raise = isDragonGoal ? 0 : resNumber(15, 20);
    ui::put(this, armature_.get(), {armatureX(isDragonGoal), winSize().height / 2 + raise});
    playGoalAnimation("Show");
}

// The name is put together from three parts, such as "HardDragonShow" or "GoalBubbleDismiss".
// Modes other than Dragon use the Bubble animations.
void LevelGoalAlert::playGoalAnimation(const char* phase) {
    if (!armature_) return;
    const std::string goal = gameMode_ == GameMode::Dragon ? "Dragon" : "Bubble";
    armature_->playOnce((isHard_ ? "Hard" : "Goal") + goal + phase);
}

void LevelGoalAlert::didShow() {
    KRAlertBase::didShow();
    if (dismissWhenShown_) dismiss();
}

void LevelGoalAlert::dismiss() {
    if (isLeaving_) return;
    // Noted before the check for movement, so that a request during the entrance is carried out by
    // didShow instead of being lost.
    dismissWhenShown_ = true;
    if (isAnimating()) return;

    isLeaving_ = true;
    dismissLevelGoalArmature();
    // Gives the picture 0.3 seconds to leave before the banner follows.
    runAction(after(0.3f, [this] { dismissAfterArmatrue(); }));
}

void LevelGoalAlert::dismissLevelGoalArmature() {
    if (armature_) armature_->stopAllActions();
    playGoalAnimation("Dismiss");
}

// Calls the base directly, because this class's own dismiss returns at once when isLeaving_ is
// set.
void LevelGoalAlert::dismissAfterArmatrue() {
    KRAlertBase::dismiss();
}

bool LevelGoalAlert::onTouchBegan(const Touch&) {
    dismiss();
    return true;
}

// While the menu is disabled the key does nothing, yet true is still returned.
bool LevelGoalAlert::keyBackPressed() {
    if (menu_->isEnabled()) dismiss();
    return true;
}
