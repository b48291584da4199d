/*
 * Runs the world map on a 768x1280 stage and checks scrolling, page loading, taps, dialogs, hints,
 * purchases and the loading cover. Most tests call arrive(), which sets the unlocked level, fades
 * to a new MainMenuLayer and waits until the cover is gone. Those about news behind the cover call
 * head(), which returns while the fade still runs. Time passes when a test steps or waits, so the
 * length of each wait decides whether a check falls before or after an event. Tests change the
 * shared user, texture cache and language, and a repeated arrival builds on what the one before it
 * left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BuildSettings.h"
#include "Dialogs/Boosters/UnlockBoosterAlert.h"
#include "Dialogs/Common/OpenDialog.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/Rewards/RouletteAlert.h"
#include "Dialogs/Settings/RateAlert.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Foundation/App/GameApplication.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "Foundation/Store/IAPCallback.h"
#include "Foundation/Store/IAPProduct.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Language/KRLanguageHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "MainMenu/MainMenuLayer.h"
#include "MainMenu/Map/KRLazyScrollLayer.h"
#include "MainMenu/Map/LevelPointMenuSprite.h"
#include "MainMenu/Map/MapPages.h"
#include "engine/animation/Armature.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "tests/support/FakeJava.h"
#include "tests/support/Stage.h"

using namespace engine;
using enum MainMenuAlertType;

namespace {

/// The real map, with the real package, for a player who has given consent.
class WorldMap : public testing::Test, protected test::Stage {
protected:
    WorldMap() : Stage({768, 1280}) {
        GameApplication::fitResolution();
        TextureCache::shared().setKey(settings::kTextureKey);
        gameUser().setIsHaveConsentGDPR(true);
    }

    /// Starts the fade to the map, whose cover is up for 0.7 s.
    void head(MainMenuAlertType arrival, int unlockLevel, int level = 0) {
        gameUser().setUnlockLevel(unlockLevel);
        layer_ = MainMenuLayer::createWithMainType(arrival, level, true);
        Director::shared().replaceScene(Scene::createWith(layer_), 0.7f);
        // Two frames put the new scene in place while most of the fade is still to come.
        step(2);
    }
    void arrive(MainMenuAlertType arrival, int unlockLevel, int level = 0) {
        head(arrival, unlockLevel, level);
        // Slightly longer than the fade of 0.7 s, so the map stands free of its cover on return.
        wait(0.75f);
    }

    template <class Dialog>
    Dialog* open() const {
        return ui::openDialog<Dialog>(*layer_);
    }
    // No level has the number 0, so it can mean that no start dialog is open.
    int startDialogLevel() const { return open<BeginBubbleAlert>() ? open<BeginBubbleAlert>()->getCurrentLevel() : 0; }
    LevelPointMenuSprite* button(int level) const { return layer_->getMapLayer()->getLevelPoints().get(level); }
    // Worked out from the button's present place on the screen, so it has to be asked for again
    // once the map has scrolled.
    Point placeOf(int level) const { return button(level)->convertToWorldSpace(button(level)->getContentCenter()); }
    /// Every node of the scene that shows this frame, seen or not.
    std::vector<const Node*> showing(const std::string& frame) const {
        std::vector<const Node*> found;
        // A std::function, because the lambda has to call itself for the children.
        const std::function<void(const Node*)> visit = [&](const Node* node) {
            if (node->summary().frame == frame) found.push_back(node);
            for (const auto& child : node->getChildren()) visit(child);
        };
        visit(layer_);
        return found;
    }
    /// Whether the pointing hand stands by the level's button.
    bool handShown(int level) const {
        // The hand is the one child of a level button that is an Armature, so its type is enough
        // to recognise it.
        return std::ranges::any_of(button(level)->getChildren(),
                                   [](const auto& part) { return dynamic_cast<const Armature*>(part.get()); });
    }
    KRLazyScrollLayer* scroller() const { return ui::openDialog<KRLazyScrollLayer>(*layer_->getMapLayer()); }

    /// Pulls the map as far as it goes, and a little further.
    void pullToEdge(float direction) {
        // A direction of -1 drags downwards and brings the higher pages into view; 1 drags upwards
        // and leads back to the first ones.
        down({240, 400});
        move({240, 400 + direction * 20'000});
        move({240, 400 + direction * 20'010});
        up({240, 400 + direction * 20'010});
        // Gives the map time to settle at the edge, and the window of pages time to follow, before
        // anything is checked.
        wait(1.5f);
    }

    MainMenuLayer* layer_ = nullptr;
};

TEST_F(WorldMap, OpensOnTheLevelWithoutShowingItsEdges) {
    // Both ends of the map, a level in the middle, and 326, the unlocked level of a player who has
    // finished the last one.
    for (const int level : {1, 5, 6, 150, 318, 325, 326}) {
        arrive(Plain, level);
        // The container moves down as the map scrolls up, so the negated position is the height of
        // the screen's lower edge on the map.
        const float offset = -scroller()->getContainer()->getPositionY();
        const float pageHeight = mapPages::size().height;
        // The lower edge may not lie below the first loaded page, nor the upper edge above the
        // last, or an empty strip would show.
        EXPECT_GE(offset, scroller()->getFirstIndex() * pageHeight) << level;
        EXPECT_LE(offset + winSize().height, (scroller()->getLastIndex() + 1) * pageHeight) << level;
        // For 326 the map rests on the last level, which has a button, so the number is capped
        // before the lookup.
        EXPECT_TRUE(Rect({}, winSize()).contains(placeOf(std::min(level, kLevelCount)))) << level;
        // The button exists throughout but is hidden while its part of the map is out of view.
        EXPECT_EQ(button(150)->isVisible(), level == 150);
    }
    // No button stands for the level after the last.
    layer_->getMapLayer()->doFingerClickAction(326);
    // After the call for 326 the map must still react, which a tap on the last real level shows.
    tap(placeOf(325));
    EXPECT_EQ(startDialogLevel(), 325);
}

TEST_F(WorldMap, KeepsAWindowOfPagesAndDropsTheirTextures) {
    arrive(Plain, 325, 150);
    const int first = scroller()->getFirstIndex();
    const auto expectWindow = [&](int from, int to) {
        EXPECT_EQ(std::pair(scroller()->getFirstIndex(), scroller()->getLastIndex()), std::pair(from, to));
        for (int index = 0; index < mapPages::kCount; ++index) {
            // Indices in the scroller start at 0 and the page files at 1, hence the shift by one.
            const bool loaded = TextureCache::shared().find(mapPages::file(index + 1)) != nullptr;
            // Checked in both directions: pages in the window must be in the cache, and pages
            // outside it must have left.
            EXPECT_EQ(loaded, index >= from && index <= to) << index;
        }
    };
    expectWindow(first, first + 4);
    const std::size_t shadows = showing("MainMenuLayer/cloudshadow.png").size();
    pullToEdge(-1);
    // Of the five pages, first + 3 and first + 4 stay, and the five from first + 5 to first + 9
    // are new.
    expectWindow(first + 3, first + 9);
    // Each page that came gets its own cloud shadow.
    EXPECT_EQ(showing("MainMenuLayer/cloudshadow.png").size(), shadows + 5);
    pullToEdge(1);
    // The window of seven moves down by five pages, from first + 3 to first - 2.
    expectWindow(first - 2, first + 4);
    for (int i = 0; i < 4; ++i) pullToEdge(1);
    // More pulls end at the bottom, where the window keeps its seven pages and does not go below
    // index 0.
    expectWindow(0, 6);
    EXPECT_TRUE(scroller()->isTouchEnabled());
}

TEST_F(WorldMap, AFlingKeepsNinetyFivePercentOfItsSpeedEachFrameUntilItRests) {
    arrive(Plain, 325, 150);
    const Node& pages = *scroller()->getContainer();
    // The finger moves 40 points in a frame and lets go at that speed, which starts the fling.
    down({240, 600});
    step();
    move({240, 560});
    step();
    up({240, 560});

    std::vector<float> heights{pages.getPositionY()};
    for (int frame = 0; frame < 4; ++frame) {
        step();
        heights.push_back(pages.getPositionY());
    }
    // A ratio needs two successive moves, hence three heights, so it starts at 2. A frame that
    // moves by 40 must be followed by one that moves by 38.
    for (std::size_t i = 2; i < heights.size(); ++i) {
        EXPECT_NEAR((heights[i] - heights[i - 1]) / (heights[i - 1] - heights[i - 2]), 0.95f, 0.001f) << i;
    }
    // Five seconds are ample for the fling to die out; the ten further frames must then not change
    // the position at all.
    wait(5);
    const float resting = pages.getPositionY();
    step(10);
    EXPECT_EQ(pages.getPositionY(), resting);
    EXPECT_EQ(std::pair(scroller()->getFirstIndex(), scroller()->getLastIndex()), std::pair(8, 12));
}

TEST_F(WorldMap, TheComingSoonSignStandsAboveTheLastPageInThePlayersLanguage) {
    using enum korvane::KRLanguageType;
    const float middle = winSize().width / 2;
    // Anything but exactly one sign gives (-1, -1), which matches no expected place. A missing
    // sign and a doubled one therefore both fail.
    const auto signAt = [this](const char* code) {
        const auto signs = showing(std::string("MainMenuLayer/comingsoon_") + code + ".png");
        return signs.size() == 1 ? signs[0]->getPosition() : Point{-1, -1};
    };
    korvane::KRLanguageHelper::setCurrentLanguage(Spanish);
    arrive(Plain, 325);
    // The sign belongs to the last page, so that page has to be inside the loaded window first.
    ASSERT_EQ(scroller()->getLastIndex(), mapPages::kCount - 1);
    // The height of all the pages below the last, plus the sign's place within the last one.
    const float usual = (mapPages::kCount - 1) * mapPages::size().height + korvane::resNumber(1050, 1710);
    const float chinese = (mapPages::kCount - 1) * mapPages::size().height + korvane::resNumber(1070, 1675);
    // When the map is built in Spanish the sign is 15 to the right of the middle; after a refresh
    // in the same language, as the table shows, it stands in the middle.
    EXPECT_EQ(signAt("sp"), Point(middle + 15, usual));

    // A change of language moves the sign by the Russian shift alone.
    const struct {
        korvane::KRLanguageType language;
        const char* code;
        Point position;
    } cases[] = {
        {Spanish, "sp", {middle, usual}}, {Russian, "ru", {middle + 10, usual}}, {Chinese, "zh", {middle, chinese}}};
    for (const auto& [language, code, position] : cases) {
        korvane::KRLanguageHelper::setCurrentLanguage(language);
        scroller()->refreshLanguageUI();
        EXPECT_EQ(signAt(code), position) << code;
    }
    // The language is shared by the whole program, so it is set to English for the tests that
    // follow.
    korvane::KRLanguageHelper::setCurrentLanguage(English);
}

TEST_F(WorldMap, OnlyATapOnAnOpenLevelOpensIt) {
    arrive(Plain, 3);
    // Presses on a level's button and releases some way above it, with nothing else moving in
    // between.
    const auto dragFrom = [&](int level, float distance) {
        const Point start = placeOf(level);
        down(start);
        move(start + Point{0, distance});
        up(start + Point{0, distance});
    };
    // Levels up to 3 are open, so the button of level 4 must not react.
    tap(placeOf(4));
    dragFrom(2, 10.5f);
    // Covers both attempts above: the locked level, and the release 10.5 points away, which counts
    // as a drag. The 9 points below still count as a tap.
    EXPECT_EQ(startDialogLevel(), 0);
    dragFrom(2, 9);
    EXPECT_EQ(startDialogLevel(), 2);
}

TEST_F(WorldMap, TheWalkOpensTheNewLevelAndTakesNoTapsMeanwhile) {
    arrive(LevelUnlocked, 8, 8);
    EXPECT_FALSE(button(8)->isEnabled());
    // Level 7 is open and would normally react; the check of the dialog below shows that this tap
    // was ignored.
    tap(placeOf(7));
    wait(1.9f);
    // The walk has reached the button after 1.9 s, but the dialog follows a moment later, within
    // the next 0.3 s.
    EXPECT_TRUE(button(8)->isEnabled());
    EXPECT_EQ(startDialogLevel(), 0);
    wait(0.3f);
    EXPECT_EQ(startDialogLevel(), 8);

    // A replayed level has no walk, so its dialog is there as soon as the cover is gone.
    arrive(LevelReplayed, 8, 4);
    EXPECT_EQ(startDialogLevel(), 4);
}

TEST_F(WorldMap, ANewBoosterIsAnnouncedBeforeTheWalk) {
    arrive(BoosterUnlocked, 11, 11);
    wait(3);
    ASSERT_TRUE(open<UnlockBoosterAlert>());
    // The button is still disabled three seconds after arrival, so the walk has not run. It starts
    // when the announcement is closed.
    EXPECT_FALSE(button(11)->isEnabled());
    back();
    wait(3);
    EXPECT_EQ(startDialogLevel(), 11);
}

TEST_F(WorldMap, DialogsInFrontKeepTheMapStillAndTheLastLifeLeadsToTheWheel) {
    test::FakeJava java;
    // Video ads count as available for the whole test.
    java.answer("isVideoAdAvailable", true);
    gameUser().setIsGiveNewUserBonus(false);
    arrive(Plain, 10);
    // The hand comes about two seconds after the map is free.
    wait(2.1f);
    EXPECT_TRUE(handShown(10));

    layer_->getDialogs().showBuyCoinAlert("FromMap");
    wait(1);
    tap(placeOf(9));
    EXPECT_EQ(startDialogLevel(), 0);
    // A dialog takes away a hand that is already showing, besides keeping taps off the map.
    EXPECT_FALSE(handShown(10));
    back();
    wait(2);

    // The rating prompt from the settings stands over them; the hand waits until the settings go too.
    layer_->getDialogs().showSettingAlert();
    wait(2);
    layer_->getDialogs().showRateAlert(RateAlertFromType::Button);
    // Asked for directly while the settings are open, the prompt does not appear; it opens through
    // the settings' own menu item below.
    EXPECT_FALSE(open<RateAlert>());
    open<SettingAlert>()->getDelegate()->alertInfoDidClickedMenuItem(open<SettingAlert>(), 2);
    wait(2);
    ASSERT_TRUE(open<RateAlert>());
    back();
    wait(4);
    EXPECT_TRUE(open<SettingAlert>());
    // One dialog is closed but the settings are still open, so four seconds are not enough to
    // bring the hand back.
    EXPECT_FALSE(handShown(10));
    back();
    wait(4);
    EXPECT_TRUE(handShown(10));

    // Closed with lives left, the lives shop leaves the map as it was; closed on the last life, it offers a spin.
    for (const int lives : {1, 0}) {
        gameUser().setCurrentLives(lives);
        // Half an hour for each life short of five: 7200 s from now with one life, 9000 s with
        // none.
        gameUser().setRefreshTime(localTime() + 1800 * (5 - lives));
        tap(placeOf(9));
        wait(1);
        layer_->getDialogs().showBuyLivesAlert("FromLevelBegin");
        wait(1);
        back();
        wait(2);
        EXPECT_FALSE(open<BuyLivesAlert>()) << lives;
        // Closing the shop must leave the start dialog beneath it open in both cases.
        EXPECT_EQ(startDialogLevel(), 9) << lives;
        EXPECT_EQ(open<RouletteAlert>() != nullptr, lives == 0) << lives;
        EXPECT_TRUE(layer_->isBackKeyEnabled()) << lives;
        back();
        wait(2);
        // Without lives the first press closed the wheel, so a second one is needed for the start
        // dialog.
        if (lives == 0) back(), wait(2);
        EXPECT_EQ(startDialogLevel(), 0) << lives;
    }
}

TEST_F(WorldMap, AHintDueWhenALevelOpensNeverShowsItsHandBehindTheDialog) {
    arrive(Plain, 10);
    layer_->getDialogs().showSettingAlert();
    wait(2.5f);
    // Closing the settings has the hint due in two seconds.
    back();
    wait(1);
    // One of the two seconds has passed, so the dialog opens while the hint is still pending.
    tap(placeOf(9));
    ASSERT_EQ(startDialogLevel(), 9);
    // Runs well past the moment when the hint was due, with the dialog still open.
    wait(3);
    EXPECT_FALSE(handShown(10));
}

TEST_F(WorldMap, TheNewPlayersUnlimitedLivesComeOnce) {
    arrive(Plain, 2);
    const auto end = gameUser().getEndlessLifeEndTime();
    // The gift lasts 1800 s, half an hour.
    EXPECT_EQ(end - gameUser().getEndlessLifeBeginTime(), 1800);
    arrive(Plain, 2);
    // A second gift would have moved the end, so an unchanged time shows that it was given once.
    EXPECT_EQ(gameUser().getEndlessLifeEndTime(), end);
}

TEST_F(WorldMap, NewsThatComesBehindTheCoverWaitsForTheMap) {
    head(Plain, 20);
    auto* coins = IAPProductCfg::create();
    coins->setProductFlag(ProductFlag::FirstCoins);
    NotificationCenter& news = NotificationCenter::shared();
    news.post(kNotificationDidPurchaseProduct, IAPProduct::create(coins));
    // A product without a flag is sent as well, and the ad news after it, to show that nothing
    // which arrives early disturbs the map.
    news.post(kNotificationDidPurchaseProduct, IAPProduct::create(IAPProductCfg::create()));
    news.post(korvane::kNotificationWillShowBannerAd);
    news.post(korvane::kNotificationVideoAdsDidCache);
    // Five lives bought behind the cover end the refill at once, though the top bar is not there to show it.
    gameUser().setRefreshTime(gameUser().getRefreshTime() + 600);
    auto* lives = IAPProductCfg::create();
    lives->setProductFlag(ProductFlag::FiveLives);
    news.post(kNotificationDidPurchaseProduct, IAPProduct::create(lives));
    EXPECT_EQ(gameUser().getRefreshTime(), 0);
    // Asks a newly made DataSource too, so that the change is checked beyond the user object at
    // hand.
    EXPECT_EQ(DataSource().getGameUser()->getRefreshTime(), 0);
    // Still inside the 0.7 s of the fade; the 0.3 s below take the test past its end.
    wait(0.5f);
    EXPECT_FALSE(open<PurchaseSuccessAlert>());

    wait(0.3f);
    ASSERT_TRUE(open<PurchaseSuccessAlert>());
    wait(2);
    // Set while the dialog is open, so that closing it starts the payment. The back key stays off
    // until the coins are paid and the amount is back at 0.
    gameUser().setCoinPayBack(104);
    back();
    wait(1);
    EXPECT_FALSE(layer_->isBackKeyEnabled());
    wait(3);
    EXPECT_EQ(gameUser().getCoinPayBack(), 0);
    EXPECT_TRUE(layer_->isBackKeyEnabled());
}

TEST_F(WorldMap, TheSpinButtonFollowsItsOfferOnlyWhileTheMapStandsAndStacksNothing) {
    test::FakeJava java;
    java.answer("isVideoAdAvailable", true);
    head(Plain, 12);
    layer_->checkRouletteStatus(); // behind the cover, before there is a button
    wait(0.75f);
    // These pointers are used to the end of the test, which holds as long as the same layer
    // stands.
    const std::vector<const Node*> wheels = showing("MainMenuLayer/spin_center.png");
    ASSERT_EQ(wheels.size(), 2u);
    const auto checkThrice = [this] {
        for (int check = 0; check < 3; ++check) layer_->checkRouletteStatus();
    };
    const auto expectTurning = [&](bool turning) {
        // Exactly one action after three checks, so a check on a turning wheel does not add a
        // second turn.
        for (const Node* wheel : wheels) EXPECT_EQ(wheel->getActionCount(), turning ? 1 : 0);
    };
    checkThrice();
    expectTurning(true);

    // A spin taken just now stops the wheels and brings up the background of the countdown, once
    // despite the three checks.
    gameUser().resetInfoForVedeoSpin(1, static_cast<double>(localTime()));
    checkThrice();
    expectTurning(false);
    EXPECT_EQ(showing("MainMenuLayer/time_bg.png").size(), 1u);

    // Released for a level, the map keeps its button as it was.
    layer_->releaseResources();
    // A time of 0 would make the offer due again, so the wheels would turn if the released map
    // still followed it.
    gameUser().resetInfoForVedeoSpin(1, 0);
    checkThrice();
    expectTurning(false);
    EXPECT_EQ(showing("MainMenuLayer/time_bg.png").size(), 1u);
}

} // namespace

namespace {

/// Notes what a loading cover reports, and which pages are in the caches when it reports that it is done.
class CoverWatcher : public LoadingAsycDelegate {
public:
    // The cache is read during the report itself, so what loads or leaves later does not blur the
    // result.
    void textureLoaderDidFinishLoad(LoadingLayer*) override {
        ++finished;
        for (int page = 1; page <= mapPages::kCount; ++page) {
            if (TextureCache::shared().find(mapPages::file(page))) pages.push_back(page);
        }
    }
    // Start and progress reports share one counter, because the test just demands that there are
    // none.
    void textureLoaderWillStart(LoadingLayer*) override { ++others; }
    void textureLoaderRefreshProgress(LoadingLayer*, float) override { ++others; }

    int finished = 0;
    int others = 0;
    std::vector<int> pages;
};

/// The first level on the page, or 0.
int firstLevelOn(int page) {
    // Goes up from level 1, so the lowest level on the page wins. As levels start at 1, the 0
    // below can mean that the page has none.
    for (int level = 1; level <= kLevelCount; ++level) {
        if (mapPages::pageOf(GameConfig::sharedGameConfig()->getLevelPointsDic(), level) == page) return level;
    }
    return 0;
}

} // namespace

TEST_F(WorldMap, TheCoverLoadsTheFivePagesAroundTheUnlockedLevelAndReportsOnlyThat) {
    // Two pages on either side, shifted at the ends to keep five: page 10 gives 8 to 12, page 2
    // gives 1 to 5 and page 22 gives 19 to 23.
    const struct {
        int page;
        std::vector<int> loaded;
    } cases[] = {{1, {1, 2, 3, 4, 5}},
                 {2, {1, 2, 3, 4, 5}},
                 {10, {8, 9, 10, 11, 12}},
                 {22, {19, 20, 21, 22, 23}},
                 {23, {19, 20, 21, 22, 23}}};
    for (const auto& [page, loaded] : cases) {
        const int level = firstLevelOn(page);
        ASSERT_NE(level, 0) << page;
        // The cover is told no page; it finds it from the unlocked level, which must be set before
        // the cover is made.
        gameUser().setUnlockLevel(level);
        CoverWatcher watcher;
        // Joining a scene that stands already counts as the end of its entrance.
        RefPtr<LoadingLayer> cover = add(LoadingLayer::createWithSceneID(LoadingSceneID::Map, &watcher));
        EXPECT_EQ(watcher.finished, 1) << page;
        EXPECT_EQ(watcher.pages, loaded) << page;
        EXPECT_EQ(watcher.others, 0) << page;
        cover->removeFromParent();
        cover.reset();
        // The next round compares everything in the cache, so this cover gives up its last
        // reference and a frame passes first.
        step();
    }

    CoverWatcher watcher;
    // A cover for another scene does not report that it is done at this point, and stays where it
    // was added.
    auto* elsewhere = add(LoadingLayer::createWithSceneID(static_cast<LoadingSceneID>(2), &watcher));
    step();
    EXPECT_EQ(watcher.finished, 0);
    EXPECT_TRUE(elsewhere->getParent());
}
