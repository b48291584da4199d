/*
 * Runs the dialog in front of a level, from dropping in to handing over to the game.
 * Initialisation reads the level's configuration, builds the panel and keeps input off until the
 * drop has ended. Presses on boosters and on play go to the inherited BoosterOffer, which does the
 * reckoning, and the outcome is passed to the delegate as a Code. The finished_ flag is set by
 * closing or by a successful payment, and from then on the dialog neither closes again nor takes
 * input back.
 */
#include "Dialogs/LevelStart/BeginBubbleAlert.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/core/KeepAlive.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

// The help shadow shares the main menu's level but is added later, so it covers that menu and
// stays below the tutorial menu, where the free booster is.
constexpr int kMainMenuZ = 1;
constexpr int kTutorialMenuZ = 2;
constexpr int kPlayTag = 11;

/// A level that gives a booster away. The first two have a tutorial page, whose step is the level's number.
struct Gift {
    int level;
    BoostType booster;
    bool hasPage;
};

constexpr Gift kGifts[] = {{10, BoostType::LongAim, true},
                           {15, BoostType::FiveMoreShots, true},
                           {40, BoostType::SuperShooter, false},
                           {45, BoostType::FullEnergy, false}};

BoostType giftOfLevel(int level) {
    const auto* gift = std::ranges::find(kGifts, level, &Gift::level);
    return gift == std::end(kGifts) ? BoostType::None : gift->booster;
}

// The step and the booster must belong to the same gift. Step 10 with LongAim has a page; step 40
// with SuperShooter has none, and step 10 with another booster doesn't match either.
bool hasPageFor(int helpStep, BoostType booster) {
    return std::ranges::any_of(
        kGifts, [&](const Gift& gift) { return gift.hasPage && gift.level == helpStep && gift.booster == booster; });
}

float goalScale() {
    if (KRResolutionHelper::sharedResolutionHelper()->getResolutionType() >= kResSmallTablet) {
        return byLanguage(0.9f, {{Russian, 1.1f}, {Spanish, 1.05f}});
    }
    return byLanguage(1.05f, {{Italian, 0.9f}, {Portuguese, 0.9f}, {Russian, 1.1f}});
}

// Negative, so an offset downwards: 30 on a phone and 55 on a tablet. Entrance and exit both use
// it and must agree.
float dip() {
    return -resNumber(30, 55);
}

} // namespace

BeginBubbleAlert* BeginBubbleAlert::createWithLevelAndDelegate(int level, AlertInfoDelegate* delegate,
                                                               FromType source) {
    return engine::create<BeginBubbleAlert>(&BeginBubbleAlert::initWithLevelAndDelegate, level, delegate, source);
}

bool BeginBubbleAlert::initWithLevelAndDelegate(int level, AlertInfoDelegate* delegate, FromType source) {
    if (!initWithDelegate(delegate)) return false;
    level_ = level;
    source_ = source;
    // The configuration is read at once, so the level must have one. These fields have to be set
    // before initAlert, which picks the art by hard_ and the boosters by the mode and the help
    // step.
    const LevelCfg* config = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level);
    gameMode_ = config->getGameMode();
    helpStep_ = config->getHelpStep();
    hard_ = config->getIsHardMode();

    setShowShadowLayer(true);
    initAlert();
    ui::fadeShadowIn(getShadowLayer());
    playEffect(Sfx::AlertShow);
    return true;
}

void BeginBubbleAlert::loadResources() {
    art_.addSheet("MainMenuLayer/Font/FontLevel.plist");
    art_.addSheet("AlertLayer/PlayButtonContent.plist");
    art_.addSheet("AlertLayer/AlertButton.plist");
    if (hard_) art_.addSheet("AlertLayer/AlertButtonHard.plist");
    art_.addSheet(hard_ ? "AlertLayer/BeginBubbleLayerHard.plist" : "AlertLayer/BeginBubbleLayer.plist");
}

void BeginBubbleAlert::initAlert() {
    loadResources();
    Node* panel = ui::panel(art_.texture(largePanelFile(hard_)));
    setPanel(panel);
    addChild(panel);
    mainMenu_ = ui::putMenu(panel, AlertInfoMenu::create(), kMainMenuZ);
    tutorialMenu_ = ui::putMenu(panel, AlertInfoMenu::create(), kTutorialMenuZ);

    ui::put(panel, levelArt("BeginBubbleLayer/back.png", hard_), {panel->getContentCenter().x, resNumber(620, 1080)});
    addStars();
    initLevelSprite(panel, level_, hard_);
    addGoal();
    addBoosters();
    addButtons();

    // The panel isn't at rest yet, so menus and back key stay off until the drop calls
    // showActionCallBack.
    stopInput();
    ui::dropIn(panel, dip(), [this] { showActionCallBack(); });
    popButtonsIn(0.15f, 0.25f);
}

void BeginBubbleAlert::addStars() {
    const Size panel = getPanel()->getContentSize();
    ui::put(getPanel(), levelArt("AlertButton/star_bg.png", hard_),
            {panel.width / 2, panel.height - resNumber(190, 324)});
    const int earned = gameUser().getLevelStarDic()->valueForKey(std::to_string(level_))->intValue();
    // Draws one star for each earned and no more than three: a record of 2 adds stars 1 and 2, a
    // record of 0 adds none.
    for (int n = 1; n <= std::min(earned, 3); ++n) addLevelStar(getPanel(), n);
}

void BeginBubbleAlert::addGoal() {
    // A level without a mode gets the Bubble goal text. Only the text falls back; gameMode_ keeps
    // its value.
    const GameMode mode = gameMode_ == GameMode::None ? GameMode::Bubble : gameMode_;
    const std::string goal = localizedText("LevelGoal" + std::to_string(toInt(mode)));
    Node* label = nullptr;
    if (ui::isArabic()) {
        label = ui::arabicLabel(goal, resNumber(50, 84), hard_ ? ui::kLightInkColor : ui::kInkColor);
    } else {
        art_.texture(ui::fontTexture(ui::missionsFont()));
        label = ui::bitmapLabel(goal, ui::missionsFont(), resNumber(800, 1600));
        label->setScale(goalScale());
    }
    ui::put(getPanel(), label, resPoint({360, 523}, {623, 895}), kMainMenuZ);
}

void BeginBubbleAlert::addBoosters() {
    Node* panel = getPanel();
    ui::put(panel, levelArt("BeginBubbleLayer/boosts_bg.png", hard_),
            {panel->getContentCenter().x, resNumber(335, 590)});
    // A gift is given only when the level has a help step. In Time mode the first slot holds
    // ThreeMoreShots, so there a LongAim gift would find no button to mark. The free booster's
    // button goes into the tutorial menu, which keeps it above the help shadow.
    initBoostsItems({
        .panel = panel,
        .menu = mainMenu_,
        .level = level_,
        .hard = hard_,
        .onPress = [this](BoostType id) { pressBooster(id); },
        .first = gameMode_ == GameMode::Time ? BoostType::ThreeMoreShots : BoostType::LongAim,
        .free = helpStep_ != 0 ? giftOfLevel(level_) : BoostType::None,
        .freeMenu = tutorialMenu_,
    });
    ui::put(panel, levelArt("LevelBoostsLayer/boosts_line.png", hard_), resPoint({363, 566}, {623, 962}));

    auto* help = ui::dimButton("LevelBoostsLayer/boosts_des.png", [this](MenuItem*) { boostsButtonCallBack(); });
    const Node* title = getBoostsTitle();
    // Half of both widths plus a gap puts the help button just beside the title. With a title 200
    // wide, a button 40 wide and the phone's gap of 6, the centres are 126 apart. In Arabic the
    // button goes to the left.
    const float aside = (title->getContentSize().width + help->getContentSize().width) / 2 + resNumber(6, 10);
    ui::put(mainMenu_, help, title->getPosition() + Point{ui::isArabic() ? -aside : aside, 0});
    ui::popIn(help, 0.2f);
}

void BeginBubbleAlert::addButtons() {
    playButton_ = ui::captionedButton({"AlertButton/button_on.png", "AlertButton/button_down.png"},
                                      {localized("PlayButtonContent/begin_content_on_{}.png"),
                                       localized("PlayButtonContent/begin_content_down_{}.png")},
                                      resNumber(4, 8), [this](MenuItem*) { pressPlay(); });
    ui::put(mainMenu_, playButton_.get(), resPoint({360, 110}, {623, 195}))->setTag(kPlayTag);
    closeButton_ = ui::closeButton(getPanel(), [this](MenuItem*) { closeAlertAction(); });
    mainMenu_->addChild(closeButton_);
}

void BeginBubbleAlert::popButtonsIn(float closeWait, float playWait) {
    ui::popIn(closeButton_, closeWait);
    ui::popIn(playButton_, playWait, ui::pulsing(1.5f));
}

void BeginBubbleAlert::showActionCallBack() {
    // The tutorial page opens only for a player who came from the map, and only if the gift was
    // really marked free; a locked booster never is. In the other cases the finger points at the
    // play button straight away.
    if (source_ == FromType::Map && hasPageFor(helpStep_, getFreeBooster())) {
        if (getDelegate()) getDelegate()->alertHelpLayerWithStep(this, helpStep_);
        initBoostsHelpShadowLayer();
    } else {
        finger_.start(getPanel(), playButton_);
    }
    showActionCallBack1();
}

void BeginBubbleAlert::initBoostsHelpShadowLayer() {
    helpShadow_ = ColorLayer::create({0, 0, 0, 120});
    // Makes the position refer to the layer's anchor, so that it can be centred. Subtracting the
    // negative dip then raises it by 30 or 55, the opposite of the offset given to the panel's
    // drop.
    helpShadow_->setIgnoreAnchorForPosition(false);
    ui::put(getPanel(), helpShadow_.get(), getPanel()->getContentCenter() - Point{0, dip()}, kMainMenuZ);
}

void BeginBubbleAlert::removeHelpShadow() {
    if (helpShadow_) helpShadow_->removeFromParent();
    helpShadow_.reset();
}

// Undoes both ways of blocking input: the touch switch used by stopInput and the enabled state
// that pressPlay clears when lives are missing. After closing or payment it does nothing, so a
// late callback can't revive the buttons.
void BeginBubbleAlert::showActionCallBack1() {
    if (finished_) return;
    for (Menu* menu : {mainMenu_.get(), tutorialMenu_.get()}) {
        menu->setTouchEnabled(true);
        menu->setEnabled(true);
    }
    setLayerKeyPadEnabled(true);
}

void BeginBubbleAlert::stopInput() {
    setLayerKeyPadEnabled(false);
    mainMenu_->setTouchEnabled(false);
    tutorialMenu_->setTouchEnabled(false);
    finger_.stop();
}

void BeginBubbleAlert::pressBooster(BoostType id) {
    playEffect(Sfx::Button);
    const Choice choice = pressBoostItem(id);
    // Chosen and Unchosen need no message, as the row has already updated itself. Only missing
    // coins and the taking of the gift concern the delegate.
    if (choice == Choice::TooDear) send(Code::NeedCoins);
    if (choice == Choice::TookFree) {
        removeHelpShadow();
        finger_.start(getPanel(), playButton_);
        send(Code::FreeBoosterChosen);
    }
}

void BeginBubbleAlert::pressPlay() {
    playEffect(Sfx::Button);
    switch (pay()) {
        case Payment::NoLives:
            // Both menus stay disabled while the delegate deals with the missing lives, until it
            // calls setMenuEnable. With too few coins they remain usable, so that a booster can be
            // given back.
            mainMenu_->setEnabled(false);
            tutorialMenu_->setEnabled(false);
            send(Code::NeedLives);
            break;
        case Payment::TooFewCoins:
            send(Code::NeedCoins);
            break;
        case Payment::Paid:
            doPlayAction();
            break;
    }
}

void BeginBubbleAlert::doPlayAction() {
    // Set before the first message, so that a delegate which answers by closing the dialog or
    // enabling its menus changes nothing.
    finished_ = true;
    send(Code::WillPlay);
    stopInput();
    doActionPlayGameLayer();
}

void BeginBubbleAlert::doActionPlayGameLayer() {
    reportStart();
    send(Code::StartLevel);
}

void BeginBubbleAlert::closeAlertAction(Object*) {
    // The exchange lets only the first call through. Later ones find the flag already set, as does
    // a call made after payment.
    if (std::exchange(finished_, true)) return;
    playEffect(Sfx::Button);
    stopInput();
    removeHelpShadow();
    // Cancels a movement still running on the panel, so that it doesn't compete with the exit.
    getPanel()->stopAllActions();
    ui::liftOut(getPanel(), dip(), [this] { closeActionCallBack(); });
    ui::fadeShadowOut(getShadowLayer());
}

void BeginBubbleAlert::closeActionCallBack() {
    // Chosen boosters were only reserved, and the coins leave the account in pay alone. Dropping
    // the sum is therefore all it takes to leave without cost.
    setBoostsCoin(0);
    dismiss();
}

void BeginBubbleAlert::boostsButtonCallBack() {
    playEffect(Sfx::Button);
    // Input stays off from here until showWhenLevelAlertClose has brought the panel back.
    stopInput();
    ui::stepAside(getPanel(), [this] { helpButtonCallBack(); });
}

void BeginBubbleAlert::modeButtonCallBack(Object*) {
    makeRoomFor(Code::DescribeLevel);
}

void BeginBubbleAlert::makeRoomFor(Code code) {
    for (Node* button : {closeButton_.get(), playButton_.get()}) {
        // The play button pulses, and a running action would overwrite the scale set next.
        // popButtonsIn brings both buttons back later.
        button->stopAllActions();
        button->setScale(0);
    }
    send(code);
}

void BeginBubbleAlert::showWhenLevelAlertClose() {
    if (finished_) return;
    ui::stepBack(getPanel(), [this] { showActionCallBack1(); });
    popButtonsIn(0.2f, 0.3f);
    finger_.start(getPanel(), playButton_);
}

void BeginBubbleAlert::checkGuideBoostId() {
    // Cleared first, so that an earlier result doesn't survive when no help is due or no
    // suggestion fits. Among the suggestions the configuration's order decides.
    guideBoostID_ = BoostType::None;
    if (!appInfo().checkWhetherShowUseBoostHelp(level_)) return;
    const auto& suggested = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level_)->getGuideBoosts();
    const auto found = std::ranges::find_if(suggested, [this](BoostType id) { return hasBoostItem(id); });
    if (found != suggested.end()) guideBoostID_ = *found;
}

void BeginBubbleAlert::send(Code code) {
    // The delegate may remove the dialog in answer to a message, while callers such as
    // doPlayAction still use its members afterwards. This keeps the object alive until they have
    // returned.
    keepUntilFrameEnds(this);
    if (getDelegate()) getDelegate()->alertInfoDidClickedMenuItem(this, toInt(code));
}
