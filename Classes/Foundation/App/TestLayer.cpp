/*
 * Lets a developer pick the language and the resolution before the splash. init builds the menu
 * when there is something to choose; otherwise the screen moves on once its own transition is
 * over. A language is applied the moment it is toggled, while enterSplash reads the chosen
 * resolution from its toggle and fits the screen again.
 */
#include "Foundation/App/TestLayer.h"

#include "Foundation/App/GameApplication.h"
#include "Foundation/App/SplashLayer.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Language/KRLocalizedString.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/Director.h"
#include "engine/text/SystemLabel.h"

using namespace engine;
using namespace korvane;

namespace {

/// In the order of kLanguages.
constexpr const char* kLanguageKeys[] = {"ChooseEnglish",    "ChooseChinese", "ChooseChineseT",
                                         "ChooseRussia",     "ChooseSpanish", "ChooseArabic",
                                         "ChoosePortuguese", "ChooseFrench",  "ChooseItalian"};

std::string testText(const char* key) {
    return KRLocalizedString::sharedInstance()->getLocalizedString(key, "Text/TestText.plist");
}

SystemLabel* labelOf(const std::string& text) {
    return SystemLabel::create(text, "Arial",
                               resNumber({{kResSmallPhone, 30}, {kResTallSmallPhone, 34.67f}, {kResSmallTablet, 60}}));
}

const Vector<KRResolution>& supportedResolutions() {
    return KRResolutionHelper::sharedResolutionHelper()->getSupportResolutions();
}

} // namespace

bool TestLayer::init(bool language, bool resolution) {
    m_bTestLanguage = language;
    m_bTestResolution = resolution;
    if (offersChoice()) createLayerForTest();
    return true;
}

void TestLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Waits for the transition to end, so that one scene change does not start inside another.
    if (!offersChoice()) enterSplash();
}

bool TestLayer::offersChoice() const {
    // A single supported resolution is no choice, so testing only the resolution then goes
    // straight to the splash.
    return m_bTestLanguage || (m_bTestResolution && supportedResolutions().size() > 1);
}

void TestLayer::createLayerForTest() {
    auto* title = labelOf(testText("ChooseTestLanguageAndResolution"));
    title->setPosition({winSize().width / 2, winSize().height - 50});
    addChild(title);

    auto* menu = Menu::create();
    if (m_bTestLanguage) menu->addChild(createLanguageToggle());
    if (m_bTestResolution) m_pResolutionToggle = createResolutionToggle();
    menu->addChild(m_pResolutionToggle);
    menu->addChild(MenuItemLabel::create(labelOf(testText("EnterGame")), [this](MenuItem*) { enterSplash(); }));
    menu->alignItemsVertically();
    addChild(menu);
}

MenuItem* TestLayer::createLanguageToggle() {
    Vector<MenuItem> choices;
    for (const char* key : kLanguageKeys) choices.push_back(MenuItemLabel::create(labelOf(testText(key))));
    auto* toggle = MenuItemToggle::create(std::move(choices), [this](MenuItem* sender) { switchLanguage(sender); });
    appSetting().applyGameLanguage();
    // The language numbers start at 1 and the toggle at 0, so language 3 selects entry 2. This
    // holds while the numbers, kLanguages and kLanguageKeys share one order.
    toggle->setSelectedIndex(toInt(KRLanguageHelper::getCurrentLanguage()) - 1);
    return toggle;
}

MenuItemToggle* TestLayer::createResolutionToggle() {
    Vector<MenuItem> choices;
    for (const auto& resolution : supportedResolutions()) {
        const std::string description = KRResolution::getResolutionDescription(resolution->getResolutionType());
        choices.push_back(MenuItemLabel::create(labelOf(testText("Resolution") + ":" + description)));
    }
    // The automatic entry comes last, so its index equals the number of resolutions: three of them
    // take 0 to 2 and it gets 3. enterSplash tells it apart by this.
    choices.push_back(MenuItemLabel::create(labelOf(testText("ResolutionAuto"))));
    auto* toggle = MenuItemToggle::create(std::move(choices), [this](MenuItem* sender) { switchResolution(sender); });
    toggle->setSelectedIndex(static_cast<int>(supportedResolutions().size()));
    return toggle;
}

void TestLayer::switchLanguage(MenuItem* sender) {
    appSetting().setGameLanguage(kLanguages[static_cast<MenuItemToggle*>(sender)->getSelectedIndex()].type);
    appSetting().applyGameLanguage();
}

void TestLayer::enterSplash() {
    // Without a toggle, or with the automatic entry, the fit made at launch stays.
    if (m_pResolutionToggle && m_pResolutionToggle->getSelectedIndex() < std::ssize(supportedResolutions())) {
        // Copied out, since the next line replaces the list that it comes from.
        const auto chosen = supportedResolutions()[m_pResolutionToggle->getSelectedIndex()];
        KRResolutionHelper::sharedResolutionHelper()->setSupportResolutions({chosen});
        // Has to run after the list is narrowed to one and before the splash is created, whose
        // picture is looked up in the folders set here.
        GameApplication::fitResolution();
    }
    Director::shared().replaceScene(SplashLayer::scene(), 0.5f);
}
