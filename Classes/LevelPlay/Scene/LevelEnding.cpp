/*
 * Takes a level from the verdict to the result dialog, or back into play after an offer of more
 * shots. state_.phase steers it: Announcing once a verdict is accepted, then Over, or Offering,
 * PlayingOn and Playing again. Delayed actions on the layer or on the words lead from one step to
 * the next, and the guards on the phase drop calls that come twice or too late. A verdict that
 * falls while a dialog holds play is kept until playResumed().
 */
#include "LevelPlay/Scene/LevelEnding.h"

#include "Board/BubbleLayer.h"
#include "Dialogs/Common/OpenDialog.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/AppInfo.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Language/KRLanguageHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Hud/ScoreTitleLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

// This level itself is still without ads; they can begin with level 12.
constexpr int kLastLevelWithoutAds = 11;

/// In analytics.
std::string levelName(int level) {
    return "Level_" + std::to_string(level);
}

/// Each file holds the words of three languages.
std::string levelCompletePath(KRLanguageType language) {
    // The language values 1 to 3 use the first group, 4 to 6 the second and 7 to 9 the third: 7
    // gives (7 - 1) / 3 = 2, thus "LevelComplete/PtFrIt/LevelCompletePtFrIt". A value above 9
    // would need a further group here.
    constexpr const char* kGroups[] = {"EnZhT", "RuSpAr", "PtFrIt"};
    const std::string group = kGroups[(toInt(language) - 1) / 3];
    return "LevelComplete/" + group + "/LevelComplete" + group;
}

} // namespace

int LevelEnding::level() const {
    return scene_.layer.getCurrentLevel();
}

bool LevelEnding::isDecided() const {
    if (state_.phase == Phase::Announcing) return true;
    // What a shot sets off may yet decide. Under the pause dialog the verdict waits for the player.
    const BubbleLayer* board = scene_.board;
    return isPlaying() && board && (board->isEndComing() || board->isSettling()) && !scene_.dialogs.isHoldingPlay();
}

void LevelEnding::gameOver() {
    if (!isPlaying()) return;
    ScoreTitleLayer& title = *scene_.title;
    // The score of the scene has to follow the lifted one, since recordWin() and the result dialog
    // read it from there. With the first star at 1000, a score of 800 becomes 1000.
    if (title.addStarToOne()) scene_.score = title.getStarScoreOne();
    const bool won = title.getStarNumbers() > 0;
    doWinFailedAction(won);
    if (won) scene_.board->removeEnergySprite();
}

void LevelEnding::doWinFailedAction(bool won) {
    if (!isPlaying()) return;
    // A shot in flight goes on under the pause dialog.
    if (scene_.dialogs.isHoldingPlay()) {
        // A win outweighs a loss whichever came first: a stored loss followed by a win gives a
        // win, and a stored win followed by a loss stays one.
        state_.heldVerdict = won || state_.heldVerdict.value_or(false);
        return;
    }
    // Set before the announcement, because announceWin() may run through to the result dialog at
    // once and leave the phase at Over. It also makes a second verdict fail the check at the top.
    state_.phase = Phase::Announcing;
    GameSound::sharedGameSound()->pauseBackGroundMusic();
    scene_.bar->setMenuEnable(false);
    scene_.layer.setBackKeyEnabled(false);
    if (won) {
        announceWin();
    } else {
        announceLoss();
    }
    GameSound::sharedGameSound()->playBackground(won ? SoundBackground::Win : SoundBackground::Lose, false);
}

void LevelEnding::playResumed() {
    // The stored verdict is emptied before it is passed on, because doWinFailedAction() may store
    // it again if play is still held.
    if (const std::optional<bool> won = std::exchange(state_.heldVerdict, std::nullopt)) doWinFailedAction(*won);
}

void LevelEnding::announceWin() {
    // The top bar would turn the earlier refill time into a life of its own.
    scene_.topBar.releaseMainTopLayer();
    GameUser& user = gameUser();
    // Moves the refill time back by one life, the counterpart of addLife(1) in fadeOutCallBack().
    // With full lives it is left alone.
    if (levelCostsLife(user) && user.getCurrentLives() < GameUser::kFullLives) {
        user.setRefreshTime(user.getRefreshTime() - GameUser::kSecondsPerLife);
    }

    const LanguageNames& language = languageNames(KRLanguageHelper::getCurrentLanguage());
    Armature* words = scene_.art.createArmature(levelCompletePath(language.type));
    // Without the words nothing would lead on from Announcing, so the next step is called
    // directly.
    if (!words) {
        fadeOutCallBack();
        return;
    }
    ui::put(&scene_.layer, words, winSize().center(), level_z::kBoard);
    words->playOnce(std::string("LevelComplete") + language.code);
    words->runAction(sequence(after(2, [this] { fadeOutCallBack(); }), removeSelf()));
}

void LevelEnding::announceLoss() {
    // A loss with an empty board means that bubbles were not what was lacking, so it is reported
    // apart.
    if (scene_.board->getBubbles().empty()) KRUmengHelper::event("Levels", {{"LevelScoreFailed", levelName(level())}});
    scene_.layer.runAction(after(0.2f, [this] { failedCallBack(); }));
}

void LevelEnding::fadeOutCallBack() {
    scene_.board->stopRoleHappy();
    const int stars = scene_.title->getStarNumbers();
    // A win without a star is treated as a failure, with no record and no life given back.
    if (stars == 0) {
        appInfo().addUseBoostHelpData(level());
        gameFailed();
        return;
    }

    GameUser& user = gameUser();
    appInfo().resetUseBoostHelpData();
    setStarGetCoins(Array::create());
    // Comes before the calls that depend on it: the unlock level is read afterwards, and the
    // result dialog takes the new best and the replay from what is returned. Saving waits until
    // the record and the life are both in place.
    const RecordedWin win = recordWin(user, level(), stars, scene_.score);
    if (levelCostsLife(user)) user.addLife(1);
    if (win.isFirstWin) KRUmengHelper::setUserLevel(user.getUnlockLevel());
    gameSuccess(win);
    DataSource::saveDataSource();
}

// More shots help only while bubbles are left, so an empty board skips the offer and fails at
// once.
void LevelEnding::failedCallBack() {
    if (!scene_.board->getBubbles().empty()) {
        showOutOfBubbleLayer();
        return;
    }
    appInfo().addUseBoostHelpData(level());
    gameFailed();
}

void LevelEnding::gameSuccess(const RecordedWin& win) {
    if (NewUserReport* report = gameUser().getNewUserReport()) report->reportFinishLevel(level());
    KRUmengHelper::finishLevel(levelName(level()), 1);
    showGameOverAlert(true, win);
}

void LevelEnding::gameFailed() {
    // showGameOverAlert() sets Over, so a repeated call opens no second result and reports nothing
    // twice. The offer may still be open when this is reached, hence its removal.
    if (state_.phase == Phase::Over) return;
    ui::removeDialog(ui::openDialog<OutOfBubbleLayer>(scene_.layer));
    showGameOverAlert(false, {});

    KRUmengHelper::failLevel(levelName(level()));
    if (leftovers().checkSoClose()) KRUmengHelper::event("LevelsFailed", {{"SoClose", levelName(level())}});
    GameUser& user = gameUser();
    if (user.getIsEmptyLifeFirstTime() && user.getCurrentLives() < 1) {
        // Clearing the flag makes this event a single one for the user.
        user.setIsEmptyLifeFirstTime(false);
        KRUmengHelper::event("NewUser", {{"EmptyLives", levelName(level())}});
    }
    DataSource::saveDataSource();
}

void LevelEnding::showGameOverAlert(bool won, const RecordedWin& win) {
    state_.phase = Phase::Over;
    scene_.board->stopFlyBubbleAniamtion();
    // Needed after a loss only; the result of a win goes without the main top layer, which
    // announceWin() released.
    if (!won) scene_.topBar.initMainTopLayer();
    auto* result = GameOverLayer::createWithLevelStatus(level(), won ? GameStatus::Won : GameStatus::Failed,
                                                        scene_.score, win.isNewBest, &scene_.layer);
    result->setIsBeforeLevel(win.isReplay);
    result->showInNode(&scene_.layer);
    paceInterstitials(won);
}

void LevelEnding::paceInterstitials(bool won) {
    if (state_.isShowGreatBooster || level() <= kLastLevelWithoutAds) return;
    // A win adds 0.5 and a loss 0.25, so two wins, four losses, or one win and two losses bring an
    // ad due. The count is reset only when an ad was shown; after a failure it stays, and the next
    // result tries again.
    if (appInfo().addPlayTimesForAd(won ? 0.5f : 0.25f) < 1) return;
    if (KRAdController::showInterstitialAd()) {
        appInfo().setPlayTimesForAd(0);
    } else {
        KRUmengHelper::event("AdException", {{"InterstitialFailed", "ShowFailed"}});
    }
}

// Measures how much was still missing, for the offer and for the report of a near win. The animals
// are those that have yet to set off.
Leftovers LevelEnding::leftovers() const {
    const BubbleLayer& board = *scene_.board;
    return {.mode = scene_.layer.getGameMode(),
            .lowestLine = board.getLineIndexOfBottomBubble(),
            .bubbles = static_cast<int>(board.getBubbles().size()),
            .colors = static_cast<int>(board.getBubbleColors().size()),
            .animals = scene_.title->getAnimalDistance()};
}

void LevelEnding::showOutOfBubbleLayer() {
    state_.phase = Phase::Offering;
    scene_.layer.setBackKeyEnabled(false);
    const Leftovers left = leftovers();
    const bool isSoClose = left.checkSoClose();
    // The video is offered until one has been used; playOn() records that.
    const bool withVideo = !state_.watchVideoDone && gameUser().checkWhetherShowPlayOnVideo();
    OutOfBubbleLayer::createWithLevelDelegate(level(), isSoClose, isSoClose ? left.getSoCloseNumber() : 0,
                                              &scene_.layer, withVideo)
        ->showInNode(&scene_.layer);
}

void LevelEnding::playOn(bool afterVideo) {
    // An offer can be accepted once: the phase moves on at the next line, so a second answer
    // grants nothing.
    if (state_.phase != Phase::Offering) return;
    state_.phase = Phase::PlayingOn;
    // The |= keeps an earlier video on record when the player later goes on without one.
    state_.watchVideoDone |= afterVideo;
    scene_.bar->setMenuEnable(true);
    scene_.layer.setBackKeyEnabled(true);
    scene_.layer.removeHelpLayer();
    scene_.topBar.releaseMainTopLayer();
    GameSound::sharedGameSound()->playBackground(SoundBackground::Level, true);

    const BoostType boost = afterVideo ? BoostType::ThreeMoreShots : BoostType::FiveMoreShots;
    scene_.layer.runAction(after(0.1f, [this, boost] { buyActionCallBack(boost); }));
}

void LevelEnding::buyActionCallBack(BoostType boost) {
    playEffect(Sfx::UseBoosts);
    Armature* shots = scene_.art.createArmature("LevelPlayOn/LevelPlayOn");
    if (!shots) {
        // Without the animation there is nothing to wait for, so the shots are granted now.
        grantPlayOn(boost);
        return;
    }
    ui::put(&scene_.layer, shots, resPoint({384, 650}, {768, 455}), level_z::kBars);
    shots->playOnce(boost == BoostType::FiveMoreShots ? "LevelPlayOn" : "LevelPlayOnVideo",
                    [shots] { shots->removeFromParent(); });
    // Runs on the layer, not on the armature, which removes itself when its own animation ends.
    // From playOn() to the grant it takes 0.1 + 1.6 = 1.7 s, during which the phase is PlayingOn.
    scene_.layer.runAction(after(1.6f, [this, boost] { grantPlayOn(boost); }));
}

// The shots are handed over before the phase returns to Playing, from where a new verdict is
// accepted again. The board sets up its bubbles for the continued play last.
void LevelEnding::grantPlayOn(BoostType boost) {
    scene_.opening.buyBoostActionCallBack(boost);
    state_.phase = Phase::Playing;
    scene_.board->setHelpOrVideoProps(BoostType::None);
    scene_.board->doPlayOnInitBubble();
}
