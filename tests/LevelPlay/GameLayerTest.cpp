/*
 * Plays a real level scene step by step, from entry through shots, boosters and purchases to the
 * verdict. A test sets the shared user and config, enters the level with enter or play, then acts
 * through taps, the back key or direct calls on the layer. Dialogs and animations need time to
 * run, so checks usually follow a wait. The score title and the coin bar take turns at the top,
 * and the back key is off while coins fly; several tests check that both are handed back.
 * Departures for the map are counted, not carried out.
 */
#include "LevelPlay/GameLayer.h"

#include <algorithm>
#include <cmath>

#include "Board/BubbleLayer.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Foundation/App/GameKitDelegate.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Store/IAPHelper.h"
#include "Foundation/Store/IAPProduct.h"
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "LevelPlay/Dialogs/NewBuyBoosterAlert.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "LevelPlay/Dialogs/PauseGameAlert.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Hud/BoosterMenuSprite.h"
#include "LevelPlay/Hud/LevelGoalAlert.h"
#include "LevelPlay/Hud/ScoreTitleLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/core/Clock.h"
#include "engine/render/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "tests/Dialogs/DialogStage.h"

using namespace engine;

namespace {

/// A returning player with three lives, in the real scene of a level without a tutorial.
class GameLayerTest : public test::DialogStage, private SceneRouter {
protected:
    static constexpr int kLevel = 19;

    GameLayerTest() {
        GameKitDelegate::install();
        SceneRouter::setCurrent(this);
        // These settings keep the tutorial, the consent question and the newcomer's bonus out of
        // the way, and let the play-on cost coins.
        config.setHelpStep(0);
        user.setIsHaveConsentGDPR(true);
        user.setIsGiveNewUserBonus(false);
        user.setIsFailedBuyBoostsHelp(true);
        user.setUnlockLevel(kLevel);
        setLives(3);
    }
    ~GameLayerTest() override { SceneRouter::setCurrent(nullptr); }

    void setLives(int lives) {
        user.setCurrentLives(lives);
        // The time at which all five lives are back: with 3 lives, two life spans from now.
        user.setRefreshTime(static_cast<std::int64_t>(Clock::now()) + (5 - lives) * GameUser::kSecondsPerLife);
    }

    void enter(std::initializer_list<const char*> boostIds = {}) {
        Dictionary* boosts = Dictionary::create();
        for (const char* id : boostIds) boosts->setString(id, id);
        // layer is a plain pointer, and this call replaces it along with the scene; anything taken
        // from the former level must not be used afterwards.
        layer = GameLayer::createWithBoostsAndLevel(kLevel, boosts, config.getGameMode());
        Director::shared().replaceScene(Scene::createWith(layer));
        stage.step();
    }
    void waitUntil(const std::function<bool()>& condition) {
        for (int step = 0; step < 30 * 60 && !condition(); ++step) stage.step();
        // A fatal check in a helper leaves only the helper, so the test goes on after a timeout of
        // 1,800 steps.
        ASSERT_TRUE(condition());
    }
    void waitForShooter() {
        waitUntil([this] { return scene().bar->isMenuEnabled(); });
    }
    void play() {
        enter();
        waitForShooter();
    }
    void back() {
        stage.back();
        // Lets the opening or closing of a dialog finish; a test that needs the moment in between
        // calls stage.back directly.
        stage.wait(1.2f);
    }
    void press(const std::string& frame) {
        tap(frame);
        stage.wait(1.5f);
    }

    LevelScene& scene() const { return layer->getLevelScene(); }
    int shots() const { return scene().board->getBubbleTimeNumber(); }
    // True when the title has slid back into view and the coin bar, which takes its place, is
    // gone.
    bool showsTitle() const { return scene().title->getPositionY() < winSize().height + 1 && !scene().topBar.get(); }
    template <class Dialog>
    bool isOpen() const {
        return ui::isOpen<Dialog>(*layer);
    }

    GameUser& user = gameUser();
    LevelCfg& config = *GameConfig::sharedGameConfig()->getLevelCfgWithLevel(kLevel);
    GameLayer* layer = nullptr;
    int returnsToMap = 0;

private:
    Scene* makeMapScene(MainMenuAlertType, int, bool) override {
        ++returnsToMap;
        return nullptr;
    }
};

TEST_F(GameLayerTest, EachStartBoosterCountsOnceWheneverTheShowIsSkipped) {
    for (const float watched : {0.0f, 2.5f, 10.0f}) {
        enter({"2", "5"});
        waitUntil([this] { return find("BoostUserLayer/boosts_more.png"); });
        stage.wait(watched);
        layer->doGameLayerAction(GameLayerAction::SkipBoosterShow);
        waitForShooter();
        // Skipping at once, midway or after ten seconds must give the same 8 extra shots; this
        // wait lets any late award show itself.
        stage.wait(5);
        EXPECT_EQ(shots(), config.getBubbleOrTime() + 8) << watched;
    }
}

TEST_F(GameLayerTest, AFinishedBoardIsLiftedToOneStarAndGivesBackExactlyOneLife) {
    play();
    const auto refillTime = user.getRefreshTime();
    scene().topBar.initMainTopLayer();
    layer->gameOver();
    // The repeated call must neither give a second life nor move the refill time twice: 3 lives
    // become 4.
    layer->gameOver();
    stage.wait(5);

    EXPECT_TRUE(isOpen<GameOverLayer>());
    EXPECT_EQ(user.getCurrentLives(), 4);
    EXPECT_EQ(user.getRefreshTime(), refillTime - GameUser::kSecondsPerLife);
    const DataSource saved;
    EXPECT_EQ(saved.getGameUser()->getUnlockLevel(), kLevel + 1);
    // No points were scored, so the saved score is the one-star threshold that a finished board is
    // lifted to.
    EXPECT_EQ(saved.getGameUser()->getLevelScoreDic()->valueForKey("19")->intValue(), config.getOneStarScore());
}

TEST_F(GameLayerTest, EnteringALevelForgetsCoinsGivenBackElsewhere) {
    user.setIsCoinPayBack(true);
    user.setCoinPayBack(50);
    play();
    EXPECT_FALSE(user.getIsCoinPayBack());
    EXPECT_EQ(user.getCoinPayBack(), 0);
}

TEST_F(GameLayerTest, AWinUnderUnlimitedLivesGivesNoLife) {
    // The bonus starts unlimited lives, under which a win returns no life.
    user.setIsGiveNewUserBonus(true);
    play();
    const int lives = user.getCurrentLives();
    layer->gameOver();
    stage.wait(3);
    EXPECT_TRUE(user.checkWhetherShowEndlessLife());
    EXPECT_EQ(user.getCurrentLives(), lives);
}

TEST_F(GameLayerTest, APlayOnGivesFiveShotsOnceAndTheLevelCanBeLostAgain) {
    play();
    const int before = shots();
    layer->doWinFailedAction(false);
    stage.wait(2);
    tap("OutOfBubbleButtonLayer/playon_on_pay.png");
    stage.wait(0.5f);
    // Back during the handover to play must not open the pause dialog over it.
    back();
    EXPECT_FALSE(isOpen<PauseGameAlert>());
    stage.wait(3);
    EXPECT_EQ(shots(), before + 5);

    layer->doWinFailedAction(false);
    stage.wait(2);
    EXPECT_TRUE(isOpen<OutOfBubbleLayer>());
    back();
    EXPECT_TRUE(isOpen<GameOverLayer>());
}

TEST_F(GameLayerTest, AVerdictWaitsUnderThePauseDialog) {
    play();
    back();
    layer->gameOver();
    stage.wait(3);
    EXPECT_FALSE(isOpen<GameOverLayer>());
    back();
    stage.wait(2);
    EXPECT_TRUE(isOpen<GameOverLayer>());
}

TEST_F(GameLayerTest, OnlyADecidedLevelIsPlayedOutAndOnlyToTheResultOrAQuestion) {
    // Returns the number of steps the call ran: 0 means that it found nothing to play out or had
    // to wait.
    const auto playOut = [] {
        const auto before = Director::shared().getStepCount();
        GameLayer::playOutDecidedLevel();
        return Director::shared().getStepCount() - before;
    };
    play();
    EXPECT_EQ(playOut(), 0U);
    back();
    layer->gameOver();
    EXPECT_EQ(playOut(), 0U) << "the verdict waits under the pause dialog";
    back();
    EXPECT_GT(playOut(), 0U);
    EXPECT_TRUE(isOpen<GameOverLayer>());
    EXPECT_EQ(DataSource().getGameUser()->getUnlockLevel(), kLevel + 1);
    EXPECT_EQ(playOut(), 0U);

    // A lost level stops at the offer, because the player still has a question to answer.
    play();
    layer->doWinFailedAction(false);
    EXPECT_GT(playOut(), 0U);
    EXPECT_TRUE(isOpen<OutOfBubbleLayer>());
    EXPECT_EQ(playOut(), 0U);
}

TEST_F(GameLayerTest, ARestartBeginsAfreshAndHearsTheBackKey) {
    play();
    layer->addTotalScore(config.getThreeStarScore());
    // After a shot the restart returns no life, and the new start pays one: 3 becomes 2.
    layer->setIsHaveShotBubble(true);
    back();
    press("PauseLayer/restart_on.png");
    ASSERT_TRUE(isOpen<BeginBubbleAlert>());
    tap("AlertButton/button_on.png");

    waitUntil([this] { return isOpen<LevelGoalAlert>(); });
    stage.wait(0.6f);
    back();
    EXPECT_FALSE(isOpen<LevelGoalAlert>());
    waitForShooter();
    EXPECT_EQ(user.getCurrentLives(), 2);
    EXPECT_EQ(layer->getStarNumber(), 0);
    EXPECT_FALSE(layer->whetherDecuteHeart());
    EXPECT_TRUE(showsTitle());
}

TEST_F(GameLayerTest, ClosingTheLivesShopLeavesTheLevelOnlyAfterARestart) {
    setLives(0);
    play();
    // The shot keeps the restart from giving a life back; with one life the new start would not
    // open the lives shop.
    layer->setIsHaveShotBubble(true);
    layer->buyBooster(BoostType::Fire);
    stage.wait(1.5f);
    // The lives shop opens above the booster dialog, so it takes two back keys to return to play;
    // neither may leave for the map.
    scene().topBar.menuClickedMenuItem(MainTopDelegate::Item::Lives);
    stage.wait(1.5f);
    back();
    back();
    stage.wait(1);
    EXPECT_EQ(returnsToMap, 0);
    EXPECT_EQ(scene().board->getGameStatus(), GameStatus::Playing);
    EXPECT_TRUE(showsTitle());

    back();
    press("PauseLayer/restart_on.png");
    ASSERT_TRUE(isOpen<BuyLivesAlert>());
    back();
    EXPECT_EQ(returnsToMap, 1);
}

TEST_F(GameLayerTest, APackBoughtInPlayLandsInFullAndHandsTheScreenBack) {
    user.getPropWithID(BoostType::Color)->setCount(0);
    play();
    const IAPProduct& pack = *IAPHelper::sharedIAPHelper()->getAllProducts().back();
    korvane::KRGameDelegate::current().didPurchaseProduct(pack.getProductId(), "1");
    // Three more coins join those owed for the pack; the whole sum must have landed when the check
    // reads 0.
    user.setCoinPayBack(user.getCoinPayBack() + 3);
    stage.wait(1.5f);
    ASSERT_TRUE(isOpen<PurchaseSuccessAlert>());
    back();
    stage.wait(4);

    EXPECT_EQ(user.getCoinPayBack(), 0);
    EXPECT_TRUE(find(std::to_string(user.getPropWithID(BoostType::Color)->getCount())));
    EXPECT_TRUE(showsTitle());
    back();
    EXPECT_TRUE(isOpen<PauseGameAlert>());
}

TEST_F(GameLayerTest, CoinsStillInTheAirWhenTheBarGoesLandInFullAndHandTheKeyBack) {
    play();
    const auto& products = IAPHelper::sharedIAPHelper()->getAllProducts();
    const auto coins = std::ranges::find(products, ProductFlag::FirstCoins, &IAPProduct::getProductFlag);
    ASSERT_NE(coins, products.end());
    korvane::KRGameDelegate::current().didPurchaseProduct((*coins)->getProductId(), "1");
    ASSERT_GT(user.getCoinPayBack(), 0);
    stage.wait(1.5f);
    ASSERT_TRUE(isOpen<PurchaseSuccessAlert>());
    // The key is pressed without the longer wait of back, so that the coins are still flying at
    // the check.
    stage.back();
    stage.wait(0.5f);
    EXPECT_FALSE(layer->isBackKeyEnabled());

    // The bar goes while coins are in flight; what is owed must still be settled and the key
    // freed.
    scene().topBar.releaseMainTopLayer();
    stage.wait(3);
    EXPECT_EQ(user.getCoinPayBack(), 0);
    EXPECT_TRUE(layer->isBackKeyEnabled());
    EXPECT_TRUE(showsTitle());
}

TEST_F(GameLayerTest, ABoosterIsFreeOnlyOnTheLevelThatTeachesIt) {
    Prop* fire = user.getPropWithID(BoostType::Fire);
    fire->setCount(1);
    play();
    layer->useBoosterCallBack(BoostType::Fire);
    EXPECT_EQ(DataSource().getGameUser()->getPropWithID(BoostType::Fire)->getCount(), 0);

    fire->setCount(1);
    // This level teaches the booster, so the count stays at 1. The layer needs no scene for this
    // call.
    GameLayer::createWithBoostsAndLevel(fire->getUnlockLevel(), nullptr, GameMode::Bubble)
        ->useBoosterCallBack(BoostType::Fire);
    EXPECT_EQ(fire->getCount(), 1);
}

TEST_F(GameLayerTest, TheStripAgreesWithTheShooterHoweverFastABoosterIsClicked) {
    Prop* fire = user.getPropWithID(BoostType::Fire);
    fire->setCount(2);
    play();
    const int before = shots();
    const auto isArmed = [this] { return scene().board->getReadyBubbleProps() == BoostType::Fire; };
    // Gaps from 0 to 30 steps put the later clicks at different points of the strip's movement.
    for (const int stepsBetween : {0, 1, 5, 11, 17, 30}) {
        for (int click = 0; click < 3; ++click) {
            layer->clickBooster(BoostType::Fire);
            stage.step(stepsBetween);
        }
        stage.wait(1);
        EXPECT_EQ(scene().bar->isUseBoosterNow(), isArmed()) << stepsBetween;
        if (isArmed()) back();
        EXPECT_FALSE(find("BoosterInLayer/fire_content_en.png"));
        EXPECT_EQ(shots(), before);
    }

    press("BoosterInLayer/booster_fire_on.png");
    stage.tap(winSize().center());
    stage.wait(1);
    EXPECT_EQ(fire->getCount(), 1);
    EXPECT_FALSE(scene().bar->isArmed());
}

/// The picture of a bar button's badge, and the count written on it.
std::pair<std::string, std::string> badgeOf(const Node& button) {
    // Takes the first child with one of the three badge frames. The count stays empty when the
    // badge has no label, as with add.png, and both parts are empty when there is no badge.
    for (const Node* child : button.getChildren()) {
        const std::string frame = child->summary().frame;
        if (frame != "BoosterInLayer/count.png" && frame != "BoosterInLayer/add.png" &&
            frame != "BoosterInLayer/unlimited.png") {
            continue;
        }
        std::string count;
        for (const Node* label : child->getChildren()) count = label->summary().text;
        return {frame, count};
    }
    return {};
}

TEST_F(GameLayerTest, TheBadgeCountsDownToAddAndUpAgainWithAPurchase) {
    using Badge = std::pair<std::string, std::string>;
    user.getPropWithID(BoostType::Fire)->setCount(1);
    play();
    const Node& fire = *scene().bar->getBoosterDic().get(BoostType::Fire);
    EXPECT_EQ(badgeOf(fire), Badge("BoosterInLayer/count.png", "1"));

    press("BoosterInLayer/booster_fire_on.png");
    ASSERT_TRUE(scene().bar->isUseBoosterNow());
    layer->useBoosterCallBack(BoostType::Fire);
    stage.wait(0.5f);
    EXPECT_EQ(badgeOf(fire), Badge("BoosterInLayer/add.png", ""));
    EXPECT_FALSE(scene().bar->isArmed());

    scene().bar->buyActionCallBack(BoostType::Fire, 3);
    EXPECT_EQ(badgeOf(fire), Badge("BoosterInLayer/count.png", "3"));
}

TEST_F(GameLayerTest, ABarButtonArmsWhatIsHeldSellsWhatIsNotAndWaitsOutFullEnergy) {
    // Full energy, start booster 4, is the odd case: two are held, but the press neither arms nor
    // sells.
    const struct {
        const char* name;
        int held;
        std::initializer_list<const char*> startBoosts;
        bool arms;
        bool sells;
    } cases[] = {
        {"held", 2, {}, true, false},
        {"none held", 0, {}, false, true},
        {"full energy", 2, {"4"}, false, false},
    };
    for (const auto& each : cases) {
        user.getPropWithID(BoostType::Fire)->setCount(each.held);
        enter(each.startBoosts);
        waitForShooter();
        stage.wait(0.5f);
        press("BoosterInLayer/booster_fire_on.png");
        EXPECT_EQ(scene().bar->isArmed(), each.arms) << each.name;
        EXPECT_EQ(isOpen<NewBuyBoosterAlert>(), each.sells) << each.name;
    }
}

TEST_F(GameLayerTest, FullEnergyLeavesTheShooterFreeWhenTheTaughtBoosterIsNotTaken) {
    for (const bool isArmedAndCancelled : {false, true}) {
        enter({"4"});
        // The level is now set to teach its booster; ignoring it, or arming and cancelling, must
        // still leave the shooter able to fire.
        layer->setIsNeedHelp(true);
        waitForShooter();
        if (isArmedAndCancelled) {
            press("BoosterInLayer/booster_fire_on.png");
            back();
        }
        stage.wait(3);
        stage.tap(winSize().center());
        stage.wait(0.5f);
        EXPECT_TRUE(layer->getIsHaveShotBubble()) << isArmedAndCancelled;
    }
}

TEST_F(GameLayerTest, TheScoreCountsUpToItsTargetAndStarsLightAsTheyLand) {
    config.setOneStarScore(100);
    config.setTwoStarScore(199);
    config.setThreeStarScore(200);
    play();
    // 199 meets the second threshold exactly and misses the third by one, so 2 stars are earned at
    // once while the title still counts.
    layer->addTotalScore(199);
    EXPECT_EQ(layer->getStarNumber(), 2);
    EXPECT_FALSE(find("ScoreTitleLayer/star_gold.png"));
    stage.wait(2);
    EXPECT_TRUE(find("199"));
    EXPECT_TRUE(find("ScoreTitleLayer/star_gold.png"));
}

TEST_F(GameLayerTest, TheTitleBearsStarScoresOfZeroOrLess) {
    // Thresholds of zero or less could spoil a division or a position in the title, which would
    // show as a value that is not finite or a bar outside 0 to 100.
    for (const int score : {0, -40}) {
        config.setOneStarScore(score);
        config.setTwoStarScore(score);
        config.setThreeStarScore(score);
        play();
        layer->addTotalScore(50);
        stage.wait(1);

        std::vector<const Node*> nodes{scene().title.get()};
        // Walks the whole tree under the title by index, since the list grows during the loop.
        for (std::size_t next = 0; next < nodes.size(); ++next) {
            for (const Node* child : nodes[next]->getChildren()) nodes.push_back(child);
        }
        for (const Node* node : nodes) {
            EXPECT_TRUE(std::isfinite(node->getPositionX()) && std::isfinite(node->getPositionY())) << score;
            if (const auto* bar = dynamic_cast<const ProgressBar*>(node)) {
                EXPECT_GE(bar->getPercentage(), 0) << score;
                EXPECT_LE(bar->getPercentage(), 100) << score;
            }
        }
    }
}

} // namespace
