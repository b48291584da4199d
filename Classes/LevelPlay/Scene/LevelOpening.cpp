/*
 * Carries a level from coming on stage to its first shot, as a chain in which each step starts
 * from the end of the one before. The board's lift comes at once or after the consent dialog has
 * gone; the goal banner's dismissal then starts the queue of boosters, which are shown one by one
 * until beginGame hands over to the board. prepare has to run first, since it fills the queue and
 * picks the taught booster that the later steps use up. The booster on show stays at the front of
 * the queue until its show ends or is skipped.
 */
#include "LevelPlay/Scene/LevelOpening.h"

#include "Board/BubbleLayer.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/Consent/GDPRConsentAlert.h"
#include "Foundation/Save/AppInfo.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Hud/LevelGoalAlert.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

// Half an hour.
constexpr int kNewUserBonusSeconds = 1800;

// The boosters for extra shots have no case of their own and share the default stem, so the
// callers must tell three shots from five.
std::string frameStem(BoostType boost) {
    switch (boost) {
        case BoostType::LongAim:
            return "BoostUserLayer/boosts_line";
        case BoostType::SuperShooter:
            return "BoostUserLayer/boosts_gold";
        case BoostType::FullEnergy:
            return "BoostUserLayer/boosts_energy";
        default:
            return "BoostUserLayer/boosts_more";
    }
}

std::string getBoostsSpriteFrameName(BoostType boost) {
    return frameStem(boost) + (boost == BoostType::ThreeMoreShots ? "_3.png" : ".png");
}

// The comparison relies on the order of KRLanguageType. Languages after TraditionalChinese have no
// name picture for three shots and use the same one as five shots.
Sprite* getBoostsNameSpriteWithID(BoostType boost) {
    const KRLanguageType language = KRLanguageHelper::getCurrentLanguage();
    const bool namesTheThree = boost == BoostType::ThreeMoreShots && language <= KRLanguageType::TraditionalChinese;
    const std::string suffix = byLanguage(localized("_{}"), {{KRLanguageType::TraditionalChinese, "_zh"}});
    return ui::picture(frameStem(boost) + suffix + (namesTheThree ? "_3.png" : ".png"));
}

// Zero marks a booster that works by an effect and not by shots; doBoostActionWithBoostID branches
// on it.
int extraShots(BoostType boost) {
    return boost == BoostType::FiveMoreShots ? 5 : boost == BoostType::ThreeMoreShots ? 3 : 0;
}

} // namespace

void LevelOpening::prepare(const Dictionary* boosts) {
    removeShownBoost();
    findTaughtBooster();
    dealWithBoostersInGame(boosts);
}

// The first match wins, so if two boosters unlock at this level, Color goes before Fire. One that
// the player has none of is passed over. The field is cleared first, so that an earlier level's
// booster is not taught again.
void LevelOpening::findTaughtBooster() {
    helpOrVideoProps_ = BoostType::None;
    const int level = scene_.layer.getCurrentLevel();
    for (const BoostType boost : {BoostType::Color, BoostType::Fire, BoostType::Lightning, BoostType::MagicBall}) {
        const Prop* prop = gameUser().getPropWithID(boost);
        if (prop->getUnlockLevel() == level && prop->getCount() > 0) {
            helpOrVideoProps_ = boost;
            break;
        }
    }
    scene_.layer.setIsNeedHelp(helpOrVideoProps_ != BoostType::None);
}

// The values are cast unchecked and must be numbers of BoostType. They queue up in the
// dictionary's own order, and null leaves the queue empty, which takes initBoostsLayer straight to
// the game.
void LevelOpening::dealWithBoostersInGame(const Dictionary* boosts) {
    boosts_.clear();
    if (!boosts) return;
    for (const auto& [key, value] : *boosts) {
        boosts_.push_back(static_cast<BoostType>(boosts->valueForKey(key)->intValue()));
    }
}

void LevelOpening::arrive() {
    GameUser& user = gameUser();
    if (user.getIsHaveConsentGDPR()) {
        scene_.board->doMoveStepsWithBottomBubble();
    } else {
        ui::showKitDialog(scene_.layer, this, GDPRConsentAlert::create(), KRAlertAnimation::Bottom);
        // Stays off until alertBaseDidDismiss, which turns it on again and starts the lift that
        // was put off here.
        scene_.layer.setBackKeyEnabled(false);
    }
    KRAdController::dismissBannerAd();
    appInfo().setIsFirstInGame(false);
    // Clearing the flag makes this a single gift. The in-game flag makes levelCostsLife answer
    // false for the running level.
    if (user.getIsGiveNewUserBonus()) {
        user.addEndlessLifeTime(kNewUserBonusSeconds);
        user.setIsInGameHaveEndless(true);
        user.setIsGiveNewUserBonus(false);
    }
    // Coins that a purchase elsewhere was still counting up show in full here.
    user.setIsCoinPayBack(false);
    user.setCoinPayBack(0);
}

void LevelOpening::initLevelGoalLayer() {
    // Looks the banner up by its type when the time has come, so one that has gone by then is
    // simply skipped.
    const auto dismissTarget = [this] {
        if (auto* banner = ui::openDialog<LevelGoalAlert>(scene_.layer)) banner->dismiss();
    };
    scene_.layer.runAction(sequence(after(0.3f, [this] { showTarget(); }), after(2.5f, dismissTarget)));
}

void LevelOpening::showTarget() {
    playEffect(Sfx::GameGoal);
    // Clears a banner that is still open, so that two never stand over each other.
    ui::removeDialog(ui::openDialog<LevelGoalAlert>(scene_.layer));
    ui::showKitDialog(scene_.layer, this, LevelGoalAlert::createWithLevel(scene_.layer.getCurrentLevel()),
                      KRAlertAnimation::Left);
}

void LevelOpening::alertBaseDidShow(KRAlertBase* alert) {
    // The banner came in with Left; changing the animation once it is on show lets it leave with
    // Right.
    if (dynamic_cast<LevelGoalAlert*>(alert)) alert->setAnimation(KRAlertAnimation::Right);
}

void LevelOpening::alertBaseDidDismiss(KRAlertBase* alert) {
    if (dynamic_cast<LevelGoalAlert*>(alert)) {
        initBoostsLayer();
    } else {
        scene_.layer.setBackKeyEnabled(true);
        scene_.board->doMoveStepsWithBottomBubble();
    }
}

// Shows the front booster or, with none left, begins the game. boostActionCallBack comes back here
// after each show, so the queue shrinks by one per round.
void LevelOpening::initBoostsLayer() {
    // The energy bubble's show would suggest that it comes first, where a taught booster does.
    if (!boosts_.empty() && boosts_.front() == BoostType::FullEnergy && helpOrVideoProps_ != BoostType::None) {
        doBoostActionWithBoostID(BoostType::FullEnergy);
        boosts_.pop_front();
    }
    if (boosts_.empty()) {
        beginGame();
        return;
    }

    initBoostAction(boosts_.front());
    const Point shooter{winSize().width / 2, resNumber(290, 445)};
    // The picture takes 0.5 + 0.7 + 0.5 + 0.5 = 2.2 seconds and the name 2, so the name has faded
    // before the picture's last step applies the booster and takes both down.
    shownPicture_->runAction(sequence(sineIn(scaleTo(0.5f, 1)), delay(0.7f), sineOut(moveTo(0.5f, shooter)),
                                      sineIn(scaleTo(0.5f, 0)), call([this] { boostActionCallBack(); })));
    shownName_->runAction(sequence(sineIn(scaleTo(0.5f, 1)), delay(1), fadeTo(0.5f, 0)));
    playEffect(Sfx::UseBoosts);
}

void LevelOpening::initBoostAction(BoostType boost) {
    const Point place{winSize().width / 2, resNumber(540, 900)};
    shownPicture_ = ui::put(&scene_.layer, getBoostsSpriteFrameName(boost), place, level_z::kBoard);
    ui::putCentered(shownPicture_, "BoostUserLayer/light_star.png", 0, Node::kBehindParent)->runAction(ui::spinning(2));

    shownName_ = getBoostsNameSpriteWithID(boost);
    // Half the height of each picture plus a gap sets the name just below: with centres at 60 and
    // 20 and a gap of 7, it lies 87 lower.
    const float drop = shownPicture_->getContentCenter().y + shownName_->getContentCenter().y + resNumber(7, 10);
    ui::put(&scene_.layer, shownName_.get(), place - Point{0, drop}, level_z::kBoard);
    shownPicture_->setScale(0);
    shownName_->setScale(0);
}

// The booster leaves the queue before initBoostsLayer looks at the front again; otherwise the same
// one would be shown without end.
void LevelOpening::boostActionCallBack() {
    const BoostType boost = boosts_.front();
    boosts_.pop_front();
    buyBoostActionCallBack(boost);
    initBoostsLayer();
}

void LevelOpening::skipBoostsAction() {
    if (!shownPicture_) return;
    removeShownBoost();
    // The booster on show is still in the queue, so with three queued all three are applied here,
    // each once. The queue is emptied before the loop starts.
    for (const BoostType boost : std::exchange(boosts_, {})) doBoostActionWithBoostID(boost);
    beginGame();
}

// Both fields go back to null, which is how skipBoostsAction knows that nothing is on show. The
// exchanged pointer keeps each node alive until its removal is done.
void LevelOpening::removeShownBoost() {
    if (!shownPicture_) return;
    std::exchange(shownPicture_, nullptr)->removeFromParent();
    std::exchange(shownName_, nullptr)->removeFromParent();
}

void LevelOpening::doBoostActionWithBoostID(BoostType boost) {
    BubbleLayer& board = *scene_.board;
    if (extraShots(boost) == 0) {
        board.beginWithBoosterEffect(boost);
        return;
    }
    // Extra shots add to what is left: 4 shots and FiveMoreShots make 9. The ending's phase then
    // tells whether they belong to a play-on or to a start booster.
    board.setBubbleTimeNumber(board.getBubbleTimeNumber() + extraShots(boost));
    if (scene_.ending.getIsOutBubbleBuy()) {
        board.doPlayOnOverAction();
    } else {
        board.doNumberLabelAction();
    }
}

void LevelOpening::buyBoostActionCallBack(BoostType boost) {
    doBoostActionWithBoostID(boost);
    if (scene_.board->getIsReady()) scene_.board->setGameStatus(GameStatus::Playing);
    removeShownBoost();
    scene_.board->setTouchEnabled(true);
}

void LevelOpening::beginGame() {
    // Handed over before the board readies its first bubble, and cleared in the same step so that
    // it is given just once.
    scene_.board->setHelpOrVideoProps(std::exchange(helpOrVideoProps_, BoostType::None));
    scene_.board->changeDirectLineSprite(false, 0);
    scene_.board->doShotBubbleActionCallBack();
}
