/*
 * Puts the pause button and one button for each entry of kSlots on the bottom bar, and passes
 * presses on to the delegate, which decides what becomes of them. A press ends in clickBooster or
 * buyBooster; showBoosterUseLayer then covers the bar with a strip, and removeBoosterUseLayer
 * lowers it again. Two fields carry that state: armedBoost_ is set from the start of the rise
 * until the strip is told to leave, while isInUse_ is true only once it has fully risen. The menus
 * ignore presses until setMenuEnable(true).
 */
#include "LevelPlay/Hud/BoosterInLayer.h"

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/Hud/BoosterInLayerDelegate.h"
#include "LevelPlay/Hud/BoosterMenuSprite.h"
#include "LevelPlay/Hud/HelpShadow.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

/// The board's too, so that the one registered last is asked first.
constexpr int kTouchPriority = -127;
// Tag by which playPackBack recognises a pulse that is still running.
constexpr int kPulseAction = 100;

// The tutorial shade is added at 1, so the help menu shows above it, and the strip covers both.
enum BarZ { kHelpMenuZ = 2, kStripZ = 3 };

// helpStep is the tutorial step by which changeMenuOfHelpBooster finds the slot; content is the
// file pattern handed to localized.
struct Slot {
    BoostType boost;
    int helpStep;
    const char* content;
};

constexpr Slot kSlots[] = {
    {BoostType::Color, 11, "BoosterInLayer/color_content_{}.png"},
    {BoostType::Fire, 13, "BoosterInLayer/fire_content_{}.png"},
    {BoostType::Lightning, 17, "BoosterInLayer/light_content_{}.png"},
    {BoostType::MagicBall, 20, "BoosterInLayer/magical_content_{}.png"},
};

/// The first slot stands in when none matches.
template <class Value>
const Slot& slotWith(Value Slot::*field, Value value) {
    for (const Slot& slot : kSlots) {
        if (slot.*field == value) return slot;
    }
    return kSlots[0];
}

/// What the booster does, in the player's language.
std::string getContentFrameName(BoostType boost) {
    return localized(slotWith(&Slot::boost, boost).content);
}

// The place follows from the numeric id, not from the order in kSlots: an id one higher lies 147
// further right in the first layout and 260 in the second.
Point buttonPosition(BoostType boost) {
    const auto id = static_cast<float>(toInt(boost));
    return resPoint({id * 147 - 630, 50}, {id * 260 - 1043, 72});
}

// For "on" this is the localized form of canle_on_{}.png, except that Traditional Chinese takes
// canle_on_zh.png.
std::string cancelFrame(const std::string& state) {
    const std::string stem = "BoosterInLayer/canle_" + state;
    return byLanguage(localized(stem + "_{}.png"), {{KRLanguageType::TraditionalChinese, stem + "_zh.png"}});
}

Point mirroredForArabic(Point usual, Point arabic) {
    return byLanguage(usual, {{KRLanguageType::Arabic, arabic}});
}

} // namespace

const char* BoosterInLayer::getBottomPanelFile(bool isHard) {
    return isHard ? "GameLayer/GameLayerBottomBg_Hard.pvr.ccz" : "GameLayer/GameLayerBottomBg.pvr.ccz";
}

BoosterInLayer* BoosterInLayer::createWithLevelDelegate(int level, BoosterInLayerDelegate* delegate) {
    return engine::create<BoosterInLayer>(&BoosterInLayer::initWithLevelDelegate, level, delegate);
}

// The level and the delegate must be stored before addButtons, which compares the level with each
// booster's unlock level. The second sheet belongs to the digits on the badges.
bool BoosterInLayer::initWithLevelDelegate(int level, BoosterInLayerDelegate* delegate) {
    art_.addSheet("GameLayer/BoosterInLayer.plist");
    art_.addSheet("MainMenuLayer/Font/FontBoosterCount.plist");
    delegate_ = delegate;
    level_ = level;
    isHard_ = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level)->getIsHardMode();

    setContentSize(resSize({768, 112}, {1536, 158}));
    setTouchPriority(kTouchPriority);
    helpMenu_ = ui::putMenu(this, Menu::create(), kHelpMenuZ);
    const char* pauseBackground = isHard_ ? "BoosterInLayer/pause_bg_hard.png" : "BoosterInLayer/pause_bg.png";
    ui::put(this, pauseBackground, {0, 0})->setAnchorPoint({0, 0});
    menu_ = ui::putMenu(this, Menu::create());
    addButtons();
    setMenuEnable(false);
    return true;
}

void BoosterInLayer::addButtons() {
    pauseItem_ = ui::zoomButton("BoosterInLayer/pause_on.png", 0.95f, [this](MenuItem*) { pauseMenuCallBack(); });
    ui::put(menu_, pauseItem_.get(), resPoint({60, 50}, {220, 70}));

    for (const Slot& slot : kSlots) {
        const BoostType boost = slot.boost;
        // The unlock level itself already counts as open: with 20, the button is locked on level
        // 19 and usable on level 20.
        const bool isLocked = level_ < gameUser().getPropWithID(boost)->getUnlockLevel();
        auto* button = BoosterMenuSprite::createWithBoostID(boost, level_, isLocked,
                                                            [this, boost](MenuItem*) { menuItemCallBack(boost); });
        button->setTag(toInt(boost));
        boosterDic_.set(boost, ui::put(menu_, button, buttonPosition(boost)));
    }
}

// Both menus switch together because a button that a tutorial moved into helpMenu_ stays there.
void BoosterInLayer::setMenuEnable(bool enable) {
    menu_->setEnabled(enable);
    helpMenu_->setEnabled(enable);
}

// Passing true is only a request: locked buttons stay disabled, and so do all of them while a
// booster is armed.
void BoosterInLayer::enableBoosterButtons(bool enable) {
    for (const auto& [boost, button] : boosterDic_) button->setEnabled(enable && !isArmed() && !button->getIsLock());
}

// Unlike enableBoosterButtons this also gives the open buttons their full colour back. While a
// booster is armed it changes nothing.
void BoosterInLayer::updateLayerBoosterEnable() {
    if (isArmed()) return;
    for (const auto& [boost, button] : boosterDic_) {
        if (button->getIsLock()) {
            button->setEnabled(false);
        } else {
            button->showEnable(true);
        }
    }
}

Point BoosterInLayer::getBoosterPointWithID(BoostType boost) const {
    return convertToWorldSpace(buttonPosition(boost));
}

void BoosterInLayer::buyActionCallBack(BoostType boost, int pieces) {
    if (BoosterMenuSprite* button = boosterDic_.get(boost)) button->buy(pieces);
}

// The pulse lasts 0.4 seconds and ends at the normal scale. Calls during it are dropped, so quick
// repeats don't stack.
void BoosterInLayer::playPackBack(BoostType boost) {
    Node* button = boosterDic_.get(boost);
    if (!button || button->getActionByTag(kPulseAction)) return;
    button->runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)),
                      kPulseAction);
}

// Room for the booster is checked only when the player owns one. With none left, the unlock level
// still arms it for free: with unlock level 20, level 20 leads to clickBooster and level 21 to
// buyBooster.
void BoosterInLayer::menuItemCallBack(BoostType boost) {
    const Prop* prop = gameUser().getPropWithID(boost);
    const bool isOwned = prop->getCount() > 0;
    if (isOwned && !delegate_->checkEnableWithBoosterID(boost)) return;
    if (!delegate_->checkWhetherCanClickBooster()) return;

    if (isOwned || level_ == prop->getUnlockLevel()) {
        delegate_->clickBooster(boost);
    } else {
        delegate_->buyBooster(boost);
    }
}

void BoosterInLayer::pauseMenuCallBack() {
    playEffect(Sfx::Button);
    delegate_->pauseAlertShow();
}

Node* BoosterInLayer::createUseStrip(BoostType boost) {
    Sprite* strip = Sprite::create(art_.texture(getBottomPanelFile(isHard_)));
    // An empty sprite stands in for a missing texture, so that the cancel button still has a
    // parent.
    if (!strip) strip = Sprite::create();
    strip->setAnchorPoint({0, 0});
    strip->setTag(toInt(boost));

    ui::put(strip, BoosterMenuSprite::createPicture(boost),
            mirroredForArabic(resPoint({105, 50}, {272, 72}), resPoint({684, 50}, {1300, 72})));
    ui::put(strip, getContentFrameName(boost),
            mirroredForArabic(resPoint({360, 50}, {720, 72}), resPoint({430, 50}, {850, 72})));
    MenuItem* cancel = ui::button(cancelFrame("on"), cancelFrame("down"), [this](MenuItem*) { cancleMenuCallBack(); });
    ui::put(ui::putMenu(strip, Menu::create()), cancel,
            mirroredForArabic(resPoint({655, 50}, {1226, 72}), resPoint({115, 50}, {300, 70})));
    return strip;
}

void BoosterInLayer::showBoosterUseLayer(BoostType boost) {
    armedBoost_ = boost;
    isInUse_ = false;
    setTouchEnabled(true);
    pauseItem_->setEnabled(false);
    enableBoosterButtons(false);

    // strip_ keeps pointing at the last strip, which may still be sliding down. It is taken out at
    // once so that two don't overlap.
    if (strip_) strip_->removeFromParent();
    strip_ = createUseStrip(boost);
    ui::put(this, strip_.get(), {0, -strip_->getContentSize().height}, kStripZ);
    // isInUse_ waits for the end of the slide, so a cancel during the first 0.2 seconds is
    // ignored.
    strip_->runAction(sequence(sineOut(moveTo(0.2f, {0, 0})), call([this] { isInUse_ = true; })));
}

void BoosterInLayer::removeBoosterUseLayer() {
    isInUse_ = false;
    // Makes repeated calls harmless and keeps strip_ from being used before the first show. The
    // field has to be None before enableBoosterButtons(true) below, which would otherwise leave
    // the buttons disabled.
    if (std::exchange(armedBoost_, BoostType::None) == BoostType::None) return;
    // A strip that is still rising would otherwise set isInUse_ at the end of its slide, after it
    // was reset here.
    strip_->stopAllActions();
    strip_->runAction(sequence(sineOut(moveTo(0.2f, {0, -strip_->getContentSize().height})), removeSelf()));
    enableBoosterButtons(true);
    pauseItem_->setEnabled(true);
    setTouchEnabled(false);
}

// Doesn't lower the strip itself; it reports a second click on the armed booster to the delegate.
void BoosterInLayer::cancleMenuCallBack() {
    if (isInUse_) delegate_->clickBooster(armedBoost_);
}

void BoosterInLayer::useActionCallBack(BoostType boost) {
    if (BoosterMenuSprite* button = boosterDic_.get(boost)) button->use();
    removeBoosterUseLayer();
}

// Where the touch fell doesn't matter. Returning false leaves it unclaimed.
bool BoosterInLayer::onTouchBegan(const Touch&) {
    cancleMenuCallBack();
    return false;
}

// Ending the step takes away only the shade; the button keeps its glow and its place in helpMenu_.
void BoosterInLayer::changeMenuOfHelpBooster(int step, bool show) {
    if (!show) {
        help_shadow::remove(*this, help_shadow::kOverWindow);
        return;
    }
    help_shadow::add(*this, winSize(), help_shadow::kOverWindow);

    // The RefPtr holds the button while it is between two parents.
    const RefPtr<Node> button = boosterDic_.get(slotWith(&Slot::helpStep, step).boost);
    // A button that was moved before already has its glow, and a second one would pile up behind
    // it.
    if (button->getParent() == helpMenu_) return;
    button->removeFromParent();
    helpMenu_->addChild(button);
    const std::string glowFile = art_.armature("GameAnimation/UnlimitedBooster/UnlimitedBooster.ExportJson");
    if (Armature* glow = Armature::createFromFile(glowFile)) {
        ui::put(button, glow, button->getContentCenter(), Node::kBehindParent)->playLoop("UnlimitedBooster");
    }
}

// Shades the bar alone, under another tag than the window's shade, so either can be removed
// without the other.
void BoosterInLayer::createHelpShadowLayer() {
    help_shadow::add(*this, getContentSize());
}

void BoosterInLayer::removeHelpShadowLayer() {
    help_shadow::remove(*this);
}
