/*
 * Shows the alert that presents one booster, with its name, icon and description, an OK button and
 * a cross. initWithDelegateAndBoostID stores the id, builds the panel and then drops it in while
 * the shadow fades in; showActionCallBack is called when the drop is over. closeAlertAction runs
 * the same in reverse and ends with closeActionCallBack. The contents are children of the panel,
 * so they move along with it.
 */
#include "Dialogs/Boosters/UnlockBoosterAlert.h"

#include "Dialogs/Boosters/BoosterNames.h"
#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

constexpr int kFrontZ = 1;

// Arabic text is sized by its font size and ignores the scale; other languages do the opposite.
// The scale also shrinks the line width: on phones 713 at 0.8 covers about 570.
Node* textLabel(const std::string& text, float arabicSize, float scale) {
    if (ui::isArabic()) return ui::arabicLabel(text, arabicSize);
    Node* label = ui::bitmapLabel(text, ui::missionsFont(), resNumber(713, 1400));
    label->setScale(scale);
    return label;
}

// Shared by the way in and the way out, so that the two motions match.
float dip() {
    return -resNumber(30, 55);
}

} // namespace

UnlockBoosterAlert* UnlockBoosterAlert::createWithDelegateAndBoostID(BoostType id, AlertInfoDelegate* delegate) {
    return engine::create<UnlockBoosterAlert>(&UnlockBoosterAlert::initWithDelegateAndBoostID, id, delegate);
}

bool UnlockBoosterAlert::initWithDelegateAndBoostID(BoostType id, AlertInfoDelegate* delegate) {
    if (!initWithDelegate(delegate)) return false;
    // Must be set before initAlert, as initContent chooses the texts and the icon by it.
    boostID_ = id;
    setLayerKeyPadEnabled(false);
    setShowShadowLayer(true);
    initAlert();
    ui::dropIn(getPanel(), dip(), [this] { showActionCallBack(); });
    ui::fadeShadowIn(getShadowLayer());
    playEffect(Sfx::AlertShow);
    return true;
}

void UnlockBoosterAlert::initAlert() {
    // The sheets and the font are loaded before anything below asks for a picture or a label from
    // them.
    art_.addSheet("AlertLayer/AlertButton.plist");
    art_.addSheet("AlertLayer/UnlockBoosterLayer.plist");
    art_.addSheet("AlertLayer/BoostIconLayer.plist");
    art_.texture(ui::fontTexture(ui::missionsFont()));
    setPanel(ui::panel(art_.texture(largePanelFile())));
    addChild(getPanel());

    ui::addTitlePlate(
        getPanel(), localized(ui::isChinese() ? "UnlockBoosterLayer/title_zh.png" : "UnlockBoosterLayer/title_{}.png"),
        resPoint({360, 840}, {598, 1435}), kFrontZ);
    initContent();
    addButtons();
}

Point UnlockBoosterAlert::centered(float phoneHeight, float tabletHeight) const {
    return {getPanel()->getContentCenter().x, resNumber(phoneHeight, tabletHeight)};
}

void UnlockBoosterAlert::initContent() {
    Node* panel = getPanel();
    ui::put(panel, textLabel(boosterName(boostID_), resNumber(80, 140), 1.2f), centered(705, 1215), kFrontZ);
    // Light, star and icon share one spot and are added from back to front, so the order of these
    // three calls matters.
    ui::put(panel, "BoostIconLayer/light.png", centered(511, 875));
    ui::put(panel, "BoostIconLayer/star.png", centered(511, 875));
    ui::put(panel, getIconSpriteName(), centered(511, 875));
    // The description is set at 0.8, but at full size in Spanish, Russian and French. Arabic
    // doesn't use this value.
    const float scale = byLanguage(0.8f, {{Spanish, 1}, {Russian, 1}, {French, 1}});
    ui::put(panel, textLabel(boosterDescription(boostID_), resNumber(50, 120), scale), centered(296, 495));
}

void UnlockBoosterAlert::addButtons() {
    MenuItem* get = ui::okButton([this](MenuItem*) { getMenuCallBack(); });
    get->setPosition(centered(156, 222));
    MenuItem* cross = ui::closeButton(getPanel(), [this](MenuItem*) { closeAlertAction(); });
    ui::popIn(cross, 0.15f);
    // Kept in a member so that closeAlertAction can switch the buttons off.
    panelMenu_ = ui::putMenu(getPanel(), AlertInfoMenu::create({cross, get}), kFrontZ);
}

void UnlockBoosterAlert::closeAlertAction(Object*) {
    // Only the first call goes on; a second tap during the way out would otherwise start it again
    // and report the close twice.
    if (std::exchange(closing_, true)) return;
    playEffect(Sfx::Button);
    setLayerKeyPadEnabled(false);
    panelMenu_->setTouchEnabled(false);
    // Ends any motion still running on the panel, such as an unfinished entrance. It has to come
    // before liftOut, whose own motion it would otherwise stop.
    getPanel()->stopAllActions();
    ui::liftOut(getPanel(), dip(), [this] { closeActionCallBack(); });
    ui::fadeShadowOut(getShadowLayer());
}

std::string UnlockBoosterAlert::getIconSpriteName() const {
    // inLevelBoosterArtName narrows the choice, so a booster outside the range from Color to
    // MagicBall is shown with the colour booster's icon, though its name and description stay its
    // own.
    return "BoostIconLayer/" + inLevelBoosterArtName(boostID_) + "_icon.png";
}

std::string UnlockBoosterAlert::getTitleSpriteName() const {
    return localized("UnlockBoosterLayer/" + inLevelBoosterArtName(boostID_) + "_title_{}.png");
}

std::string UnlockBoosterAlert::getContentSpriteName() const {
    return localized("BoostIconLayer/" + inLevelBoosterArtName(boostID_) + "_content_{}.png");
}
