/*
 * Slides in a panel with a grid of languages, marks the current one, and switches the game as soon
 * as another is picked. The switch goes first to the language helper and the saved settings, and
 * then refreshUI redraws the title and the check mark and tells the delegate. The buttons are off
 * during both slides, so a press cannot interrupt them.
 */
#include "Dialogs/Settings/LanguageLayer.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kColumns = 3;
constexpr float kGridWait = 0.2f;

// Built anew on each call, so after a switch it names the title of the new language.
std::string titleFrame() {
    return localized("LanguageLayer/title_{}.png");
}

} // namespace

LanguageLayer* LanguageLayer::create() {
    return engine::create<LanguageLayer>(&LanguageLayer::init);
}

std::string LanguageLayer::getLanguageButtonName(KRLanguageType language) {
    // Both Chinese languages share a button picture; the name under the button, from
    // getLanguageContentName, tells them apart.
    if (language == KRLanguageType::TraditionalChinese) language = KRLanguageType::Chinese;
    return std::string("LanguageLayer/button_") + languageNames(language).pictureSuffix + ".png";
}

std::string LanguageLayer::getLanguageContentName(KRLanguageType language) {
    return std::string("LanguageLayer/content_") + languageNames(language).pictureSuffix + ".png";
}

bool LanguageLayer::init() {
    if (!KRAlertBase::init()) return false;
    shadow_->setVisible(false);
    loadResources();

    // Starts one window's width to the right, out of sight.
    panel_ = ui::put(contentNode_, ui::panel(art_.texture(largePanelFile())), {winSize().width, 0}, 1);
    title_ = ui::addTitlePlate(panel_, titleFrame(), resPoint({360, 840}, {598, 1435}));

    buttons_ = ui::putMenu(panel_, Menu::create(), 1);
    buttons_->setTouchPriority(alertTouchPriority() - 1);
    initButtons();
    MenuItem* close = ui::closeButton(panel_, [this](MenuItem*) { closeButtonCallBack(); });
    buttons_->addChild(close);
    ui::popIn(close, 0.15f);

    disableTouch();
    // Overshoots by 35 to the left and swings back to 0, so didShow comes after 0.3 + 0.15 = 0.45
    // seconds.
    panel_->runAction(
        sequence(sineOut(moveTo(0.3f, {-35, 0})), sineIn(moveTo(0.15f, {0, 0})), call([this] { didShow(); })));
    return true;
}

void LanguageLayer::initButtons() {
    int position = 0;
    for (const LanguageNames& language : kLanguages) {
        // Fills the grid row by row: position 5 goes to column 2 of row 1.
        addLanguage(language.type, position % kColumns, position / kColumns);
        ++position;
    }
    showCheck();
}

void LanguageLayer::addLanguage(KRLanguageType language, int column, int row) {
    // Rows run downwards, hence the minus. Column 2 of row 1 is offset by {446, -250} on a phone.
    const Point cell{column * resNumber(223, 373), -row * resNumber(250, 432)};

    MenuItem* button = ui::zoomButton(getLanguageButtonName(language), 0.9f,
                                      [this, language](MenuItem*) { menuItemCallBack(language); });
    ui::put(buttons_, button, cell + resPoint({140, 680}, {252, 1163}))->setTag(toInt(language));
    ui::popIn(button, kGridWait);
    const Point checkPlace{resNumber(140, 230), button->getContentCenter().y - resNumber(52, 90)};
    // The mark is a child of its button and moves with it. One is added per language, which keeps
    // checks_ in step with kLanguages.
    checks_.emplace_back(ui::put(button, "LanguageLayer/check.png", checkPlace, 1));

    Sprite* name = ui::put(panel_, getLanguageContentName(language), cell + resPoint({140, 575}, {252, 982}));
    name->setOpacity(0);
    name->setScale(0);
    name->runAction(sequence(delay(kGridWait), spawn(scaleTo(0.4f, 1), fadeIn(0.4f))));
}

void LanguageLayer::showCheck() {
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        // A mark and its language share an index. If the current language were not in the list, no
        // mark would show.
        checks_[i]->setVisible(kLanguages[i].type == KRLanguageHelper::getCurrentLanguage());
    }
}

void LanguageLayer::menuItemCallBack(KRLanguageType language) {
    playEffect(Sfx::Button);
    // Kept before the switch overwrites it, because the event names both languages.
    const KRLanguageType old = KRLanguageHelper::getCurrentLanguage();
    // Picking the current language only clicks: nothing is saved, redrawn or reported.
    if (language == old) return;

    KRLanguageHelper::setCurrentLanguage(language);
    appSetting().setGameLanguage(language);
    // Must follow the switch, since the title, the mark and the delegate's number are all read
    // from the current language.
    refreshUI();
    const std::string change =
        KRLanguageHelper::getLanguageName(old) + "_" + KRLanguageHelper::getLanguageName(language);
    KRUmengHelper::event("Language", {{"ChangeLanguage", change}});
}

void LanguageLayer::refreshUI() {
    title_->setSpriteFrameName(titleFrame());
    showCheck();
    if (getDelegate()) getDelegate()->alertBaseDidPressMenuItem(this, toInt(KRLanguageHelper::getCurrentLanguage()));
}

void LanguageLayer::didShow() {
    KRAlertBase::didShow();
    enableTouch();
    if (getDelegate()) getDelegate()->alertBaseDidShow(this);
}

void LanguageLayer::closeButtonCallBack() {
    // Keeps a second press from starting another slide.
    disableTouch();
    playEffect(Sfx::Button);
    // The panel may still be sliding in, which would end by enabling the buttons again.
    panel_->stopAllActions();
    panel_->runAction(sequence(sineOut(moveTo(0.15f, {-40, 0})), sineIn(moveTo(0.3f, {winSize().width, 0})),
                               call([this] { dismiss(); })));
}

bool LanguageLayer::keyBackPressed() {
    // The key is left to others when the dialog is not on screen or the base's menu is off.
    if (!getParent() || !menu_->isEnabled()) return false;
    // While the panel slides, the key is used up without effect.
    if (buttons_->isEnabled()) closeButtonCallBack();
    return true;
}
