/*
 * Supplies the art, texts and positions that the kit's advertising pop-up asks for through its
 * virtual getters. What they show depends on the ad unit: its points decide between an install
 * button with a reward and a plain play button, and whether the description mentions a reward.
 * Without an ad unit the points count as 0 and the description is empty. Pictures and wording also
 * vary by language, with separate art for the two Chinese scripts.
 */
#include "Dialogs/Featured/FeatureAlert.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Shop/ShopWidgets.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/core/Log.h"
#include "engine/text/SystemLabel.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

constexpr const char* kTexts = "Text/UIText.plist";
constexpr Color3 kTextColor{141, 67, 0};

/// One state of the install button; the points, if any, start at `pointsPlace`, in pixels of a phone.
Sprite* installFace(const char* state, int points, Point pointsPlace) {
    const char* script = byLanguage("en", {{Chinese, "zh"}, {TraditionalChinese, "tzh"}});
    // Above 0 points the face is the install picture, otherwise the play-now one, so an app that
    // earns nothing promises nothing. The label is made in either case and hidden at 0.
    Sprite* face =
        ui::picture(format("FeatureAlert/%s_%s_%s.png", points > 0 ? "installbutton" : "playnow", state, script));
    auto* label = KRLabelSpriteFrame::create(std::to_string(points), "MoneyFonts/Alharf_small_", shop::kMoneyTexture);
    // Anchored at the left edge, so the number grows to the right from its place however many
    // digits it has.
    label->setAnchorPoint({0, 0.5f});
    label->setVisible(points != 0);
    ui::put(face, label, resPoint(pointsPlace, {320, 110}));
    return face;
}

} // namespace

FeatureAlert* FeatureAlert::create() {
    return engine::create<FeatureAlert>(&FeatureAlert::init);
}

bool FeatureAlert::init() {
    // The sheets are loaded before the base is initialised, so that the getters overridden here
    // find their frames even if the base calls them while it is being set up.
    art_.addSheet(shop::kMoneySheet);
    art_.addSheet("AlertLayer/FeatureAlert.plist");
    if (!KRAdAlertBase::init()) return false;

    const char* suffix = byLanguage("", {{Chinese, "_Zh"}, {TraditionalChinese, "_TZh"}});
    ui::put(getContainer(), format("FeatureAlert/FeatureAlertTitle%s.png", suffix),
            {getContainer()->getContentCenter().x, resNumber(624, 1024)});
    return true;
}

Sprite* FeatureAlert::getBGSprite() {
    return Sprite::create(art_.texture("AlertLayer/FeatureAlertBg.pvr.ccz"));
}

Size FeatureAlert::getIconSize() {
    constexpr KRResolutionType kSmallTallPhone = 1;
    return resSize({{kSmallTallPhone, {80, 80}}, {kResTablet, {200, 200}}});
}

Point FeatureAlert::getIconPosition() {
    return resPoint({146, 372}, {268, 638});
}

MenuItem* FeatureAlert::getInstallMenuItem() {
    // The number's place depends on the picture beneath it, so it differs by script and by state:
    // in Chinese it starts at x 185 on the normal face and 155 on the pressed one, elsewhere at
    // 220 and 200.
    MenuItem* item = ui::button(installFace("on", points(), {ui::isChinese() ? 185.0f : 220.0f, 53}),
                                installFace("down", points(), {ui::isChinese() ? 155.0f : 200.0f, 50}), {});
    item->setPosition(resPoint({430, 370}, {750, 644}));
    return item;
}

MenuItem* FeatureAlert::getCloseMenuItem() {
    MenuItem* item = ui::button("AlertButton/close.png", "AlertButton/close_down.png", {});
    item->setPosition(resPoint({676, 672}, {1175, 1140}));
    return item;
}

Node* FeatureAlert::getDescriptionNode() {
    auto* label = SystemLabel::create(description(), "Arial-Bold", resNumber(46, 64), resSize({560, 200}, {720, 250}),
                                      TextAlignment::Center, VerticalAlignment::Center);
    label->setColor(kTextColor);
    label->setPosition(resPoint({353, 195}, {600, 334}));
    return label;
}

Sprite* FeatureAlert::getLoadingIconSprite() {
    Sprite* sprite = ui::picture("FeatureAlert/FeatureAlertLoading.png");
    sprite->runAction(ui::spinning(2));
    return sprite;
}

int FeatureAlert::points() const {
    return getAdUnit() ? static_cast<int>(getAdUnit()->getPoints()) : 0;
}

std::string FeatureAlert::description() const {
    const KRAdUnit* app = getAdUnit();
    if (!app) return {};
    const std::string invitation = localizedText("FeatureAlertInstall1", kTexts) + " " +
                                   textOf(ui::isChinese() ? app->getAppNameZh() : app->getAppNameEn());
    // With 0 points the sentence ends after the app's name. With 50 it goes on with the second
    // text, the number 50 and the name of the reward. The exclamation mark is added here in both
    // cases, so the translated texts shouldn't carry one.
    if (points() <= 0) return invitation + "!";
    return format("%s %s %d %s!", invitation.c_str(), localizedText("FeatureAlertInstall2", kTexts).c_str(), points(),
                  localizedText(kPointWallSuffix).c_str());
}
