/*
 * Builds the consent dialog and acts on its three buttons. init lays out the panel, title, text
 * and menu with input off, and didShow turns input on once the dialog has appeared. Both links and
 * the accept button go through menuItemCallBack, which picks the action by the Item bound to the
 * button. The links open a page and leave the dialog standing; accepting records and saves the
 * consent, then closes. Each step is also reported as an analytics event.
 */
#include "Dialogs/Consent/GDPRConsentAlert.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/PolicyPages.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRGameCommon.h"
#include "KRKit/Services/KRUmengHelper.h"

using namespace engine;
using namespace korvane;

namespace {

/// Where the two links stand side by side, in pixels of a phone and of a tablet.
struct LinkPlaces {
    Point terms, privacy, tabletTerms, tabletPrivacy;
};

// The first set serves languages without an entry of their own. Captions differ in width, so each
// language sets its own spacing: on a phone the French links stand at x 165 and 520, the Italian
// ones at 178 and 455. In Arabic the order is reversed, with the terms on the right at 555 and the
// privacy policy at 433.
LinkPlaces linkPlaces() {
    using enum KRLanguageType;
    return byLanguage(LinkPlaces{{225, 230}, {463, 230}, {370, 390}, {775, 390}},
                      {{Chinese, {{260, 233}, {428, 233}, {445, 383}, {730, 380}}},
                       {TraditionalChinese, {{260, 230}, {435, 231}, {445, 389}, {730, 386}}},
                       {Russian, {{210, 232}, {517, 231}, {342, 393}, {863, 390}}},
                       {Spanish, {{218, 235}, {485, 235}, {355, 393}, {800, 390}}},
                       {Arabic, {{555, 235}, {433, 235}, {927, 385}, {525, 383}}},
                       {Portuguese, {{200, 235}, {465, 235}, {340, 398}, {778, 395}}},
                       {French, {{165, 235}, {520, 235}, {268, 398}, {873, 395}}},
                       {Italian, {{178, 235}, {455, 232}, {291, 394}, {750, 393}}}});
}

/// For the captions that both Chinese scripts write alike.
std::string sharedInChinese(const std::string& name) {
    return ui::isChinese() ? name + "zh.png" : localized(name + "{}.png");
}

void report(const char* step) {
    KRUmengHelper::event("ConsentGDPR", {{"Consent", step}});
}

} // namespace

GDPRConsentAlert* GDPRConsentAlert::create() {
    return engine::create<GDPRConsentAlert>(&GDPRConsentAlert::init);
}

bool GDPRConsentAlert::init() {
    if (!KRAlertBase::init()) return false;
    loadResources();

    Node* panel = ui::put(contentNode_, ui::panel(art_.texture("AlertLayer/ConsentAlertBg.pvr.ccz")), {0, 0}, 1);
    const Size size = panel->getContentSize();
    ui::put(panel, sharedInChinese("ConsentLayer/title_"), {size.width / 2, size.height - resNumber(50, 85)});
    ui::put(panel, localized("ConsentLayer/content_{}.png"), resPoint({375, 265}, {619, 450}));

    buttons_ = ui::putMenu(panel, Menu::create(), 1);
    buttons_->setTouchPriority(alertTouchPriority() - 1);
    initButtons();
    // The buttons stay dead until didShow, so a tap during the entrance can't accept or open a
    // page.
    disableTouch();
    report("Display");
    return true;
}

void GDPRConsentAlert::initButtons() {
    // The callback copies item, because it runs long after this method has returned. The Item's
    // number also becomes the button's tag.
    const auto add = [this](Item item, MenuItem* button, Point position) {
        button->setCallback([this, item](MenuItem*) { menuItemCallBack(item); });
        ui::put(buttons_, button, position)->setTag(toInt(item));
    };
    const LinkPlaces places = linkPlaces();
    add(Item::Terms, ui::zoomButton(localized("ConsentLayer/terms_button_{}.png"), 0.9f, {}),
        resPoint(places.terms, places.tabletTerms));
    add(Item::Privacy, ui::zoomButton(localized("ConsentLayer/privary_button_{}.png"), 0.9f, {}),
        resPoint(places.privacy, places.tabletPrivacy));
    add(Item::Accept,
        ui::captionedButton({"ConsentLayer/button_on.png", "ConsentLayer/button_down.png"},
                            {sharedInChinese("ConsentLayer/accept_on_"), sharedInChinese("ConsentLayer/accept_down_")},
                            resNumber(5, 6), {}),
        resPoint({355, 80}, {599, 130}));
}

void GDPRConsentAlert::menuItemCallBack(Item item) {
    playEffect(Sfx::Button);
    switch (item) {
        case Item::Terms:
            ui::openTermsOfUse();
            report("ClickTerms");
            break;
        case Item::Privacy:
            ui::openPrivacyPolicy();
            report("ClickPrivary");
            break;
        case Item::Accept:
            // The order matters: the flag must be set before the save, or the saved record would
            // lack it, and both come before closing because the scene reads the record once the
            // dialog has gone.
            gameUser().setIsHaveConsentGDPR(true);
            DataSource::saveDataSource();
            KRGameCommon::sendConsentResult();
            report("Accept");
            closeAlert();
            break;
    }
}

void GDPRConsentAlert::didShow() {
    KRAlertBase::didShow();
    enableTouch();
    if (getDelegate()) getDelegate()->alertBaseDidShow(this);
}

void GDPRConsentAlert::closeAlert() {
    // Input goes off first, so a second tap can't run an action while the dialog is leaving.
    disableTouch();
    dismiss();
}

bool GDPRConsentAlert::keyBackPressed() {
    if (!menu_->isEnabled()) return false;
    closeAlert();
    return true;
}
