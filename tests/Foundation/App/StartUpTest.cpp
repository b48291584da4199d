/*
 * Launches the whole application and checks which scene comes first, what is reported to Java and
 * what is saved. The fixture is also the scene router: it notes each request as a text and returns
 * an empty scene, so no real level or map is built. FakeJava gathers the calls, and the clock
 * stands still, which makes times exact.
 */
#include <gmock/gmock.h>

#include "Foundation/App/GameApplication.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/App/SplashLayer.h"
#include "Foundation/App/TestLayer.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "tests/Foundation/ClockAtNoon.h"
#include "tests/support/FakeJava.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace korvane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StartUpTest : public testing::Test, public SceneRouter {
protected:
    void launch() {
        // The router has to be in place before the launch, since the launch asks it for the first
        // scene.
        SceneRouter::setCurrent(this);
        application.didFinishLaunching();
        stage.wait(1);
    }

    Scene* makeLevelScene(int level, Dictionary*, GameMode mode) override {
        return made(format("level %d, mode %d", level, toInt(mode)));
    }
    Scene* makeMapScene(MainMenuAlertType arrival, int level, bool withLoading) override {
        return made(format("map %d, level %d, loading %d", toInt(arrival), level, withLoading));
    }
    Scene* made(const std::string& what) {
        scenes.push_back(what);
        return Scene::create();
    }

    template <class T>
    static T* topChildOf(const Node* node) {
        // The last child is the topmost one. The node must have a child; one of another type gives
        // null.
        return dynamic_cast<T*>(node->getChildren().back().get());
    }

    test::ClockAtNoon clock;
    test::FakeJava java;
    test::Stage stage{{768, 1280}};
    GameApplication application;
    std::vector<std::string> scenes;
};

TEST_F(StartUpTest, ANewPlayerPaysALifeAndGoesStraightIntoLevelOne) {
    launch();
    EXPECT_THAT(scenes, ElementsAre("level 1, mode 3"));
    EXPECT_THAT(FileSystem::shared().getSearchPaths(), ElementsAre("Sound", "Font", "768x1280", "480x800"));
    // Other calls may come in between and in any order, so only these are required.
    EXPECT_THAT(java.takeCalls(), testing::IsSupersetOf({"initIAP()", "event(BonusCoin, [BonusCoin], [NewUser], 200)",
                                                         "event(NewUser, [NewUserDetail], [NewUserEnter])",
                                                         "event(Resolution, [ResolutionFit], [768x1280_Fit_768x1280])",
                                                         "startLevel(Level_1)"}));

    // Going to the background writes the data, which the new DataSource below then reads back.
    application.didEnterBackground();
    EXPECT_TRUE(Director::shared().isFrameLoopStopped());
    const DataSource saved;
    // One of the five lives is spent on level one, and the next is due 1800 seconds after the
    // stopped clock's time.
    EXPECT_EQ(saved.getGameUser()->getCurrentLives(), 4);
    EXPECT_EQ(saved.getGameUser()->getRefreshTime(), clock.now + 1800);
    EXPECT_EQ(saved.getAppInfo()->getStartGameTimes(), 1);

    application.willEnterForeground();
    EXPECT_FALSE(Director::shared().isFrameLoopStopped());
    EXPECT_THAT(java.takeCalls(), Contains("prepareVideoAds()"));
}

TEST_F(StartUpTest, AReturningPlayerGetsTheMapInTheirLanguage) {
    {
        // The block ends before the launch, so what was set reaches the application through the
        // saved data. An unlocked level 2 marks the player as no longer new, and the flag keeps
        // the resolution from being reported again.
        const DataSource earlier;
        earlier.getGameUser()->setUnlockLevel(2);
        earlier.getAppInfo()->setIsReportResolution(true);
        earlier.getAppSetting()->setGameLanguage(KRLanguageType::Arabic);
        earlier.save();
    }
    launch();
    EXPECT_THAT(scenes, ElementsAre("map 0, level 0, loading 0"));
    EXPECT_EQ(KRLanguageHelper::getCurrentLanguage(), KRLanguageType::Arabic);
    EXPECT_EQ(gameUser().getCurrentLives(), 5);
    EXPECT_THAT(java.takeCalls(),
                testing::Not(Contains(testing::AnyOf(HasSubstr("BonusCoin"), HasSubstr("Resolution")))));
}

TEST_F(StartUpTest, TheScreenIsReportedAsFittedWhenItsShapeDiffersByNoMoreThan0_0012) {
    // 2994 / 5000 and 3006 / 5000 lie 0.0012 to either side of 768 / 1280.
    for (const auto& [width, report] :
         {std::pair(2994, "event(Resolution, [ResolutionFit], [2994x5000_Fit_768x1280])"),
          std::pair(3006, "event(Resolution, [ResolutionFit], [3006x5000_Fit_768x1280])"),
          std::pair(2993,
                    "event(Resolution, [ResolutionFit, NoFullScreen], [2993x5000_Fit_768x1280_False, 2993x5000])")}) {
        SCOPED_TRACE(width);
        View::shared().setFrameSize(Size(static_cast<float>(width), 5000));
        // The report is made once per player, so the flag has to be cleared for every width.
        appInfo().setIsReportResolution(false);
        launch();
        EXPECT_THAT(java.takeCalls(), Contains(report));
    }
}

TEST_F(StartUpTest, TheTestScreenSetsLanguageAndResolutionForTheSplash) {
    // Starts from another language, so that Chinese at the end can only come from the taps.
    KRLanguageHelper::setCurrentLanguage(KRLanguageType::English);
    GameApplication::fitResolution();
    const auto first = KRResolutionHelper::sharedResolutionHelper()->getSupportResolutions().front();
    Director::shared().replaceScene(TestLayer::scene(true, true));
    stage.step();
    // A copy of the list, so the loop does not depend on the menu's own list while the taps change
    // the screen.
    const auto items = topChildOf<Menu>(topChildOf<TestLayer>(stage.scene()))->getChildren();
    for (const Node* item : items) stage.tap(item);
    stage.step();

    EXPECT_EQ(appSetting().getGameLanguage(), KRLanguageType::Chinese);
    EXPECT_EQ(KRResolutionHelper::sharedResolutionHelper()->getResolutionType(), first->getResolutionType());
    EXPECT_TRUE(topChildOf<SplashLayer>(stage.scene()));
}

} // namespace
