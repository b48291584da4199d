/*
 * Shows the result of a finished level on a panel that slides in from the right, in a won or a
 * lost form fixed at the start. initAlert loads the art first, then builds the panel, its contents
 * and the buttons, each step relying on the one before. After a win, update counts the score up
 * while the stars drop in one after another. The flag finished_ lets the dialog be left just once,
 * either for the map or, on a retry, through a message to the delegate.
 */
#include "LevelPlay/Dialogs/GameOverLayer.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kMenuZ = 1;
constexpr int kCaptionZ = 1;
constexpr int kStarZ = 2;
constexpr int kRetryTag = 1;
// Exists only after a win. showAlertCallBack finds the button by this tag to point the finger at
// it.
constexpr int kNextTag = 2;

// Plays for `seconds` and then removes itself. If the particle system cannot be created, the
// decoration is left out.
void burstOfParticles(Node* node, const char* file, float seconds) {
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles) return;
    particles->setScale(0.6f);
    ui::put(node, particles, node->getContentCenter())->runAction(sequence(delay(seconds), removeSelf()));
}

// One round takes 1.1 seconds, the first 0.5 of them at rest, and ends at scale 1 so that the next
// begins without a jump.
Action* wobbling() {
    return repeatForever(sequence(delay(0.5f), scaleTo(0.2f, 1.08f, 1.05f), scaleTo(0.1f, 0.96f, 0.93f),
                                  scaleTo(0.1f, 1.02f, 0.98f), scaleTo(0.1f, 0.99f, 0.96f), scaleTo(0.1f, 1)));
}

// A replay is settled first, so the booster check is made only for a level reached for the first
// time.
MainMenuAlertType arrivalAt(int nextLevel, bool replayed) {
    if (replayed) return MainMenuAlertType::LevelReplayed;
    return gameUser().checkWhetherNeedHelpBooster(nextLevel) ? MainMenuAlertType::BoosterUnlocked
                                                             : MainMenuAlertType::LevelUnlocked;
}

} // namespace

GameOverLayer* GameOverLayer::createWithLevelStatus(int level, GameStatus status, int score, bool newBest,
                                                    AlertInfoDelegate* delegate) {
    return engine::create<GameOverLayer>(&GameOverLayer::initWithLevelStatus, level, status, score, newBest, delegate);
}

bool GameOverLayer::initWithLevelStatus(int level, GameStatus status, int score, bool newBest,
                                        AlertInfoDelegate* delegate) {
    if (!initWithDelegate(delegate)) return false;
    // These fields have to be set before initAlert, which chooses the sheets, the panel and the
    // buttons by them.
    level_ = level;
    won_ = status == GameStatus::Won;
    counter_ = ScoreCounter(score);
    newRecordDue_ = newBest;
    hard_ = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level)->getIsHardMode();

    setShowShadowLayer(true);
    initAlert();
    ui::fadeShadowIn(getShadowLayer());
    return true;
}

void GameOverLayer::loadResources() {
    // A hard level loads its own sheet in addition to the plain one, since some frames are still
    // taken by their plain names, such as the heart and the buttons.
    const auto addSheets = [this](const std::string& name) {
        art_.addSheet("AlertLayer/" + name + ".plist");
        if (hard_) art_.addSheet("AlertLayer/" + name + "Hard.plist");
    };
    addSheets("AlertButton");
    addSheets("LevelBoostsLayer");
    addSheets(won_ ? "GameSuccessLayer" : "GameFailedLayer");
    art_.addSheet("MainMenuLayer/Font/FontLevel.plist");
    art_.addSheet("MainMenuLayer/Font/FontScore.plist");
}

void GameOverLayer::initAlert() {
    loadResources();
    initPanel(largePanelFile(hard_), kMenuZ);
    if (won_) {
        initSuccessAlert();
        // Cleared on a win only; after a loss the data stays as it is.
        appInfo().resetUseBoostHelpData();
    } else {
        initFailedAlert();
    }
    initLevelSprite(getPanel(), level_, hard_);
    initButtons();

    Node* panel = getPanel();
    // Starts just beyond the right edge: with a window 640 wide and a panel 600 wide, the centre
    // is at 940 and the left side at 640.
    panel->setPosition({winSize().width + panel->getContentSize().width / 2, winSize().height / 2});
    panel->runAction(sineOut(moveTo(0.3f, winSize().center())));
    // Called at once and not at the end of the slide, so the back key already works while the
    // panel moves. It must follow initButtons, because the finger needs the next button.
    showAlertCallBack();
}

void GameOverLayer::showAlertCallBack() {
    setLayerKeyPadEnabled(true);
    if (won_) finger_.start(getPanel(), panelMenu_->getChildByTag(kNextTag));
}

void GameOverLayer::initSuccessAlert() {
    const auto add = [this](const std::string& frame, Point position) {
        return ui::put(getPanel(), levelArt(frame, hard_), position);
    };
    add("GameSuccessLayer/back.png", centered(440, 752));
    const Node* plate = add("GameSuccessLayer/score_bg.png", centered(228, 390));
    scoreLabel_ = KRLabelSpriteFrame::create("0", "FontScore/score_", "MainMenuLayer/Font/FontScore.pvr.ccz");
    scoreLabel_->setCharacterOffset({resNumber(-12, -20), 0});
    scoreLabel_->setAnchorPoint(kAnchorCenter);
    ui::put(getPanel(), scoreLabel_.get(), plate->getPosition(), kCaptionZ);

    add("AlertButton/star_bg.png", centered(690, 1180));
    add("LevelBoostsLayer/boosts_line.png", centered(566, 962));
    add(localized("GameSuccessLayer/complete_{}.png"), centered(516, 882));
    // Stars appear only if the saved star records have an entry for this level.
    if (gameUser().getLevelStarDic()->contains(std::to_string(level_))) {
        // Starts the chain with the first star; each one that lands starts the next. With three
        // stars they land about 1.2, 1.8 and 2.4 seconds from now.
        runAction(after(0.6f, [this] { createStar(1); }));
    }
}

void GameOverLayer::initFailedAlert() {
    Node* panel = getPanel();
    ui::put(panel, levelArt("GameFailedLayer/back.png", hard_), centered(632, 1080));
    ui::put(panel, levelArt(localized("GameFailedLayer/content_{}.png"), hard_), centered(732, 1252), kCaptionZ);
    ui::put(panel, "GameFailedLayer/heart.png", centered(590, 1008));
    initBoostsSprites();
}

void GameOverLayer::initBoostsSprites() {
    Node* panel = getPanel();
    ui::put(panel, levelArt("GameFailedLayer/boosts_bg.png", hard_), centered(335, 590));
    initBoostsItems({
        .panel = panel,
        .menu = panelMenu_,
        .level = level_,
        .hard = hard_,
        .onPress = [this](BoostType id) { chooseBoostMenuCallBack(id); },
    });
}

void GameOverLayer::initButtons() {
    auto* close = ui::closeButton(getPanel(), [this](MenuItem*) {
        // closeAlertAction itself checks only finished_, so the button adds the test for an open
        // coin shop.
        if (takesPresses()) closeAlertAction();
    });
    panelMenu_->addChild(close);
    ui::popIn(close, 0.15f);

    const auto addButton = [this](const char* normal, const char* pressed, float raise, int tag, ui::OnPress onPress) {
        auto* button = ui::captionedButton({"AlertButton/button_on.png", "AlertButton/button_down.png"},
                                           {localized(normal), localized(pressed)}, raise, std::move(onPress));
        button->setTag(tag);
        return ui::put(panelMenu_, button, centered(110, 195));
    };
    if (won_) {
        // Portuguese captions need a different raise to sit well on the button; other languages
        // use the first value.
        const float raise = byLanguage(resNumber(4, 7), {{KRLanguageType::Portuguese, resNumber(8, 15)}});
        auto* next = addButton("GameSuccessLayer/next_{}_on.png", "GameSuccessLayer/next_{}_down.png", raise, kNextTag,
                               [this](MenuItem*) { pressNext(); });
        ui::popIn(next, 0.25f, wobbling());
    } else {
        auto* retry = addButton("GameFailedLayer/retry_content_on_{}.png", "GameFailedLayer/retry_content_down_{}.png",
                                resNumber(4, 7), kRetryTag, [this](MenuItem*) { pressRetry(); });
        ui::popIn(retry, 0.25f);
    }
}

void GameOverLayer::update(float) {
    // The label is made only for a win, so after a loss this does nothing, even if a new best was
    // passed in.
    if (!scoreLabel_) return;
    // The record mark waits until the count has reached its end. Taking the flag with exchange
    // shows it once, although update keeps being called.
    if (!counter_.isDone()) {
        counter_.advance();
        scoreLabel_->setString(counter_.getText());
    } else if (std::exchange(newRecordDue_, false)) {
        initNewHighScoreSprite();
    }
}

// Ends the chain when `n` passes the number of stars earned; with two stars, the call for 3
// returns here. The star begins at four times its size and invisible, and shrinks into place.
void GameOverLayer::createStar(int n) {
    if (n > scene_->getStarNumber()) return;
    Sprite* star = addLevelStar(getPanel(), n, kStarZ);
    // The tag carries the star's number to starShowCallBack, which adds one to it for the next
    // star.
    star->setTag(n);
    star->setScale(4);
    star->setOpacity(0);
    star->runAction(sequence(ease(Easing::ExponentialIn, spawn(scaleTo(0.6f, 1), fadeIn(0.6f))),
                             callWithNode([this](Node* landed) { starShowCallBack(landed); })));
}

void GameOverLayer::starShowCallBack(Node* star) {
    burstOfParticles(star, "Particle/OneStar_1.plist", 4);
    playEffect(Sfx::Star);
    createStar(star->getTag() + 1);
}

void GameOverLayer::initNewHighScoreSprite() {
    Sprite* mark =
        ui::put(getPanel(), localized("GameSuccessLayer/newrecord_{}.png"), resPoint({140, 345}, {240, 590}), kStarZ);
    mark->setScale(2.5f);
    mark->setOpacity(0);
    // Shrinks in for 0.5 seconds and pulses for 0.3, so the burst comes 0.8 seconds after the mark
    // appears.
    mark->runAction(sequence(spawn(sineIn(scaleTo(0.5f, 1)), sineOut(fadeIn(0.5f))), sineIn(scaleTo(0.15f, 1.1f)),
                             sineIn(scaleTo(0.15f, 1)),
                             callWithNode([this](Node* shown) { newRecordCallBack(shown); })));
    playEffect(Sfx::NewScore);
}

void GameOverLayer::newRecordCallBack(Node* mark) {
    burstOfParticles(mark, "Particle/ChoosedBoostsParticle.plist", 1);
}

// Sets both switches of the menu, so passing true also undoes the setEnabled(false) that
// pressRetry makes when lives run out.
void GameOverLayer::setButtonEnable(bool enable) {
    panelMenu_->setTouchEnabled(enable);
    panelMenu_->setEnabled(enable);
}

bool GameOverLayer::takesPresses() const {
    // The menu stays live under the coin shop.
    return !finished_ && !scene_->whetherHaveBuyCoin();
}

void GameOverLayer::chooseBoostMenuCallBack(BoostType id) {
    // The order matters: pressBoostItem must not run while presses are refused, as it acts on the
    // choice. Only a boost that costs too much needs the delegate.
    if (takesPresses() && pressBoostItem(id) == Choice::TooDear) send(toInt(Code::NeedCoins));
}

void GameOverLayer::pressRetry() {
    if (!takesPresses()) return;
    playEffect(Sfx::Button);
    // Comes before the payment, so a retry that fails for want of lives or coins is reported too.
    reportStart();
    switch (pay()) {
        case Payment::NoLives:
            // Keeps the buttons from being pressed again while the request for lives is being
            // handled. finished_ stays false, so a retry is still possible once the menu is
            // enabled.
            panelMenu_->setEnabled(false);
            send(toInt(Code::NeedLives));
            break;
        case Payment::TooFewCoins:
            send(toInt(Code::NeedCoins));
            break;
        case Payment::Paid:
            // Set before the message goes out, so nothing that the delegate sets off can start a
            // second retry. The other two outcomes leave it false.
            finished_ = true;
            send(toInt(Code::Retry));
            break;
    }
}

void GameOverLayer::pressNext() {
    // Shares the flag with closeAlertAction, so pressing both buttons quickly still leads to the
    // map only once.
    if (std::exchange(finished_, true)) return;
    playEffect(Sfx::Button);
    dismiss();
    doNextButtonOrCloseAction();
}

void GameOverLayer::closeAlertAction(Object*) {
    if (std::exchange(finished_, true)) return;
    playEffect(Sfx::Button);
    doNextButtonOrCloseAction();
}

// Both callers have taken finished_ already. Input and the finger are stopped before the scene's
// resources go and the map takes over.
void GameOverLayer::doNextButtonOrCloseAction() {
    setLayerKeyPadEnabled(false);
    panelMenu_->setTouchEnabled(false);
    finger_.stop();
    scene_->releaseResources();
    // The last level has no successor, so winning it returns to the map in the same way as a loss.
    // Winning level 12 for the first time arrives at 13, with the booster announcement if 13 calls
    // for one.
    if (won_ && level_ < kLevelCount) {
        SceneRouter::current().returnToMap(arrivalAt(level_ + 1, isBeforeLevel_), level_ + 1);
    } else {
        SceneRouter::current().returnToMap();
    }
}
