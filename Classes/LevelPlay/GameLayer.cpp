/*
 * Builds a level from score title, board and booster bar, updates them every frame and passes
 * calls between them, the dialogs, the tutorial and the ending. The parts live in the LevelScene;
 * beginAttempt creates them, both on first entry and in restartGame, which drops the old ones
 * first. Play begins in two stages: init builds everything, and updates start when the transition
 * has finished. While an attempt is being built, some parts are still null, which is why several
 * callbacks test for the board or the bar. On leaving, the board stops and the nodes freeze before
 * the art is released.
 */
#include "LevelPlay/GameLayer.h"

#include "Board/Bubble/Bubble.h"
#include "Board/BubbleLayer.h"
#include "Dialogs/Common/OpenDialog.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPCallback.h"
#include "Foundation/Store/IAPProduct.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Hud/ScoreTitleLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr float kMusicVolume = 0.6f;
constexpr int kLightningLesson = 17;
/// Of game time; longer than the spare shots of any level, their fall and the words that follow.
constexpr float kLongestEnding = 60;

void freeze(Node& node) {
    node.pause();
    for (Node* child : node.getChildren()) freeze(*child);
}

// The source counts as well as the kind: a bubble that got the same boost another way is not the
// bar's to cancel.
bool isArmedWith(const Bubble& bubble, BoostType boost) {
    return bubble.getBoostIDWithProps() == boost && bubble.getPropsFrom() == PropsFrom::BoosterBar;
}

void refreshTitleEnable(LevelScene& scene) {
    scene.title->refreshGoalLabel();
    scene.title->showScoreAndGoalLayer();
    scene.bar->enableBoosterButtons(true);
    scene.bar->setMenuEnable(true);
}

GameLayer* levelOnStage() {
    const Director& director = Director::shared();
    Scene* scene = director.getRunningScene();
    // During a scene change no level counts as on stage, which ends playOutDecidedLevel.
    if (!scene || director.isChangingScene()) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* level = dynamic_cast<GameLayer*>(child)) return level;
    }
    return nullptr;
}

} // namespace

bool GameLayer::playOutDecidedLevel() {
    Director& director = Director::shared();
    // The time limit as a number of steps: at an interval of 1/60 s, about 3,600.
    const auto longest = static_cast<int>(kLongestEnding / director.getStepInterval());
    int steps = 0;
    for (; steps < longest; ++steps) {
        // Looked up anew before each step, because a step can replace the scene and destroy the
        // layer.
        const GameLayer* level = levelOnStage();
        if (!level || !level->scene_->ending.isDecided()) break;
        director.step();
    }
    return steps > 0;
}

GameLayer::GameLayer() : scene_(std::make_unique<LevelScene>(*this)) {}

GameLayer::~GameLayer() {
    // Runs even when releaseResources has already let go of the art, so releasing twice must stay
    // harmless.
    scene_->art.releaseResources();
}

Scene* GameLayer::sceneWithBoostsAndLevel(int level, Dictionary* boosts, GameMode mode) {
    return Scene::createWith(createWithBoostsAndLevel(level, boosts, mode));
}

GameLayer* GameLayer::createWithBoostsAndLevel(int level, Dictionary* boosts, GameMode mode) {
    return engine::create<GameLayer>(&GameLayer::initWithBoostsAndLevel, level, boosts, mode);
}

bool GameLayer::initWithBoostsAndLevel(int level, Dictionary* boosts, GameMode mode) {
    if (!KRAdLayer::init()) return false;
    // Level and mode are set before beginAttempt, which reads the level and creates parts that can
    // ask this layer for both.
    currentLevel_ = level;
    gameMode_ = mode;
    beginAttempt(boosts);
    if (!scene_->board) return false;

    GameSound::sharedGameSound()->fadeToBackground(SoundBackground::Level, kMusicVolume);
    if (NewUserReport* report = gameUser().getNewUserReport()) report->reportStartLevel(level);
    return true;
}

void GameLayer::beginAttempt(Dictionary* boosts) {
    LevelScene& scene = *scene_;
    // Read again for each attempt: once stars are recorded for the level, a restart no longer
    // counts as new.
    isNewLevel_ = !gameUser().getLevelStarDic()->get(std::to_string(currentLevel_));
    isHaveShotBubble_ = false;
    scene.score = 0;
    scene.opening.prepare(boosts);
    // The art is loaded before the backdrop and the parts that draw with it are created.
    scene.art.loadResources(currentLevel_);
    scene.art.addBackdrop(this, currentLevel_);

    scene.title = ScoreTitleLayer::createWithLevelDelegate(currentLevel_, this);
    scene.title->setAnchorPoint({0, 1});
    ui::put(this, scene.title.get(), {0, winSize().height}, level_z::kBars);
    // The title exists before the board and the board before the bar. A call made during creation
    // can therefore meet a missing neighbour: getBubbleNumber then answers 0, and
    // doGameLayerAction returns.
    scene.board = BubbleLayer::createWithLevelDelegate(this, currentLevel_);
    addChild(scene.board, level_z::kBoard);
    scene.bar = BoosterInLayer::createWithLevelDelegate(currentLevel_, this);
    addChild(scene.bar, level_z::kBars);
}

void GameLayer::restartGame(Dictionary* boosts) {
    // Whatever is still in flight belongs to the attempt that is over.
    LevelScene& scene = *scene_;
    stopAllActions();
    resume();
    // Walks a copy, since removing a child changes the layer's own list. Title, board and bar go
    // this way too, not just dialogs.
    for (Node* child : Vector<Node>(getChildren())) ui::removeDialog(child);
    // The references are cleared before the rebuild, so that the null checks hold and no call
    // reaches a part of the old attempt.
    scene.title.reset();
    scene.board.reset();
    scene.bar.reset();
    scene.effects.reset();
    scene.ending.reset();
    scene.reports.reset();
    scene.topBar.reset();

    beginAttempt(boosts);
    // The dialog that asked for the restart may have switched the back key off, as the pause
    // dialog does.
    setBackKeyEnabled(true);
    // A restart has no scene transition, so onEnterTransitionDidFinish does not run and the board
    // is set going here.
    scene.board->doMoveStepsWithBottomBubble();
    GameSound::sharedGameSound()->playBackground(SoundBackground::Level, true);
}

void GameLayer::releaseResources() {
    // The scene stays on stage while it fades, and must not ask for another picture meanwhile.
    scene_->board->stopWhenRelease();
    freeze(*this);
    scene_->art.releaseResources();
}

void GameLayer::onEnter() {
    KRAdLayer::onEnter();
    observe(kNotificationDidPurchaseProduct, [this](Object* object) {
        // A notification that carries no product is ignored.
        if (const auto* product = dynamic_cast<IAPProduct*>(object)) scene_->topBar.didPurchase(*product);
    });
}

void GameLayer::onEnterTransitionDidFinish() {
    KRAdLayer::onEnterTransitionDidFinish();
    scene_->opening.arrive();
    scene_->topBar.reset();
    // Updates start here rather than in init, so board, title and dialogs do not advance during
    // the transition.
    scheduleUpdate();
}

void GameLayer::update(float dt) {
    scene_->board->update(dt);
    scene_->title->update(dt);
    scene_->topBar.update(dt);
    scene_->dialogs.update(dt);
}

void GameLayer::onBackKey() {
    scene_->dialogs.onBackKey();
}

int GameLayer::getStarNumber() const {
    return scene_->title->getStarNumbers();
}

bool GameLayer::whetherDecuteHeart() const {
    return isHaveShotBubble_ && !gameUser().checkWhetherShowEndlessLife();
}

// For the dialogs

void GameLayer::alertInfoDidClickedMenuItem(AlertInfoBase* alert, int tag) {
    scene_->reports.didClick(alert, tag);
}

void GameLayer::alertInfoDidDismiss(AlertInfoBase* alert) {
    scene_->reports.didDismiss(alert);
}

void GameLayer::setLayerKeyPadEnabled(AlertInfoBase*, bool enabled) {
    setBackKeyEnabled(enabled);
}

void GameLayer::alertHelpLayerWithStep(AlertInfoBase*, int step) {
    createHelpLayerWithStep(step);
}

void GameLayer::showExitAlert(bool show) {
    scene_->dialogs.showExitAlert(show);
}

void GameLayer::showSettingAlert() {
    scene_->dialogs.showSettingAlert();
}

bool GameLayer::whetherHaveBuyCoin() const {
    return scene_->dialogs.isCoinShopOpen();
}

// For the tutorial

void GameLayer::createHelpLayerWithStep(int step) {
    scene_->dialogs.showHelp(step);
}

void GameLayer::removeHelpLayer() {
    LevelScene& scene = *scene_;
    // Every accepted touch comes through here, so without an open page nothing below may run.
    if (!scene.dialogs.removeHelpPage()) return;
    // While the lesson is still pending, the props set on the board for it are taken back.
    if (isNeedHelp_) scene.board->setHelpOrVideoProps(BoostType::None);
    scene.board->removeHelpShadowLayer();
    scene.title->removeHelpShadowLayer();
    scene.bar->removeHelpShadowLayer();
    // In this level the lead light stays off until the page has gone.
    if (currentLevel_ == kLightningLesson) scene.board->setIsShowLeadLight(true);
    refreshTitleEnable(scene);
}

void GameLayer::showShadowLayer(bool show, int step) {
    scene_->bar->changeMenuOfHelpBooster(step, show);
}

void GameLayer::setBubbleRotation(float degrees) {
    scene_->board->setDirectRotation(degrees);
}

void GameLayer::useColorBubble(BubbleProps props) {
    scene_->board->changeBubbleProps(props);
}

Point GameLayer::getPointWithBubbleLayer(Point point) const {
    return scene_->board->getPointWithBubbleLayer(point);
}

Point GameLayer::getTaughtCellPoint(int cell) const {
    return scene_->board->getTaughtCellPoint(cell);
}

Point GameLayer::getLowestBubblePoint() const {
    return scene_->board->getLowestBubblePoint();
}

Rect GameLayer::getScoreTitleRect() const {
    const Node& title = *scene_->title;
    // Converts the title's own rectangle, so its anchor and position are already accounted for.
    return title.nodeToWorld().apply(Rect({}, title.getContentSize()));
}

// For the board

void GameLayer::doGameLayerAction(GameLayerAction action) {
    LevelScene& scene = *scene_;
    if (!scene.bar) return;
    switch (action) {
        case GameLayerAction::IntroFinished:
            scene.opening.initLevelGoalLayer();
            break;
        case GameLayerAction::SkipBoosterShow:
            scene.opening.skipBoostsAction();
            break;
        case GameLayerAction::ReadyBubbleChanged:
            scene.bar->updateLayerBoosterEnable();
            break;
        case GameLayerAction::TouchAccepted:
            removeHelpLayer();
            break;
        case GameLayerAction::ShooterReady:
            refreshTitleEnable(scene);
            break;
        case GameLayerAction::GoalLowered:
        case GameLayerAction::GoalRaised:
            // The bubble count is the goal in this mode alone. The check mark appears when the
            // count is lowered to 0, never when it is raised.
            if (gameMode_ != GameMode::Bubble) break;
            scene.title->refreshGoalLabel();
            if (action == GameLayerAction::GoalLowered && getBubbleNumber() <= 0) scene.title->showCheckSprite();
            break;
        case GameLayerAction::ShowHelpShadows:
            scene.title->createHelpShadowLayer();
            scene.bar->createHelpShadowLayer();
            break;
    }
}

void GameLayer::useBoosterCallBack(BoostType boost) {
    Prop* prop = gameUser().getPropWithID(boost);
    // In the level that unlocks a booster, using it is part of the lesson: the method returns
    // before the stock is touched, saved or reported.
    if (prop->getUnlockLevel() == currentLevel_) {
        scene_->bar->useActionCallBackWhenHelp(boost);
        return;
    }
    prop->use();
    // Saved at once, so that closing the game afterwards does not bring the used booster back.
    DataSource::saveDataSource();
    // A prop without an item id goes unreported, but the bar still plays its action.
    if (const std::string item = prop->getItemID(); !item.empty()) {
        KRUmengHelper::event("PropUsed", {{item, "Level_" + std::to_string(currentLevel_)}});
        KRUmengHelper::use(item, static_cast<float>(prop->getPrice(1)), 1);
    }
    scene_->bar->useActionCallBack(boost);
}

void GameLayer::showBubbleOrTimeLessLeftAction(bool show, int) {
    if (show) scene_->effects.showBubbleOrTimeLessLeftAction();
}

void GameLayer::addTotalScore(int points) {
    scene_->score += points;
    // The title is given the running total, not the points just added.
    scene_->title->refreshTitleLayerWithScore(scene_->score);
}

bool GameLayer::checkAnimalsSaved() {
    return scene_->title->checkAnimalsSaved();
}

void GameLayer::addAnimals(Point position) {
    if (gameMode_ == GameMode::Dragon) scene_->effects.addAnimals(position);
}

void GameLayer::doMenuEnable(bool enable) {
    if (scene_->bar) scene_->bar->setMenuEnable(enable);
}

void GameLayer::enableBackKey() {
    // The board may ask at any moment; the key stays off once the level is decided or while a
    // dialog holds up play.
    if (scene_->ending.isPlaying() && !scene_->dialogs.isHoldingPlay()) setBackKeyEnabled(true);
}

void GameLayer::gameOver() {
    scene_->ending.gameOver();
}

void GameLayer::doWinFailedAction(bool won) {
    scene_->ending.doWinFailedAction(won);
}

// For the score title

int GameLayer::getBubbleNumber() const {
    return scene_->board ? scene_->board->getToClearBubbleNumber() : 0;
}

void GameLayer::doAnimalSaveComplete() {
    // With a bubble still in flight, the rescue is just flagged on the board; otherwise it
    // completes at once.
    if (scene_->board->getMovingBubble()) {
        scene_->board->setIsAnimalSaveComplete(true);
    } else {
        scene_->board->animalSaveComplete();
    }
}

void GameLayer::collectStar(int index, int order) {
    scene_->effects.collectStar(index, order);
}

// For the booster bar

void GameLayer::buyBooster(BoostType boost) {
    scene_->dialogs.buyBooster(boost);
}

void GameLayer::pauseAlertShow() {
    scene_->dialogs.showPauseAlert();
}

void GameLayer::clickBooster(BoostType boost) {
    if (!scene_->board) return;
    BubbleLayer& board = *scene_->board;
    const Bubble* ready = board.getReadyBubble();
    if (!ready || board.getIsSwitchingBubbles() || !scene_->ending.isPlaying()) return;
    // A missing waiting bubble normally blocks boosters, but with one shot left there is none to
    // wait for. In Time mode a 1 does not mean the last shot, so the exception does not apply.
    const bool isLastShot = gameMode_ != GameMode::Time && board.getBubbleTimeNumber() == 1;
    if (!board.getWaitBubble() && !isLastShot) return;

    if (ready->getBoostIDWithProps() == BoostType::None) {
        // The strip comes first: the board then registers for touches after the bar, and so is asked before it.
        scene_->bar->showBoosterUseLayer(boost);
        // Pressing the armed booster again takes it back and ends the lesson. With a different
        // booster armed, the press does nothing.
        board.useBooster(boost);
    } else if (isArmedWith(*ready, boost)) {
        isNeedHelp_ = false;
        board.cancleBooster(boost);
        scene_->bar->removeBoosterUseLayer();
    }
}

bool GameLayer::checkEnableWithBoosterID(BoostType boost) const {
    if (!scene_->board) return false;
    const Bubble* ready = scene_->board->getReadyBubble();
    // Between shots there is no ready bubble, and the buttons stay lit; clickBooster still refuses
    // the press.
    if (!ready) return true;
    const Bubble* waiting = scene_->board->getWaitBubble();
    // A free boost on either bubble blocks every booster of the bar.
    if (ready->getPropsFrom() == PropsFrom::Free || (waiting && waiting->getPropsFrom() == PropsFrom::Free))
        return false;
    // The armed booster's own button stays enabled, since pressing it is how it is cancelled.
    return ready->getBoostIDWithProps() == BoostType::None || isArmedWith(*ready, boost);
}

bool GameLayer::checkWhetherFullEnergy() const {
    return scene_->board && scene_->board->getIsEnergyFull();
}

bool GameLayer::checkWhetherCanClickBooster() const {
    // Full energy blocks the bar, except during a lesson, which needs its booster pressed. A ready
    // energy bubble blocks it even then.
    if (checkWhetherFullEnergy() && !isNeedHelp_) return false;
    const Bubble* ready = scene_->board ? scene_->board->getReadyBubble() : nullptr;
    return !ready || ready->getBubbleProps() != BubbleProps::Energy;
}
