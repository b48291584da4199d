// Opening each dialog over the real map or level, with its sheets, textures and first draw, against the frames of the
// scene under it. The "frames" column is the ratio, and should stay below ten.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Dialogs/Boosters/BoostsHelpAlert.h"
#include "Dialogs/Boosters/UnlockBoosterAlert.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/Consent/GDPRConsentAlert.h"
#include "Dialogs/Featured/FeatureAlert.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/LevelStart/LevelDesLayer.h"
#include "Dialogs/Rewards/DailyBonusLayer.h"
#include "Dialogs/Rewards/RouletteAlert.h"
#include "Dialogs/Rewards/UnlockRouletteAlert.h"
#include "Dialogs/Settings/LanguageLayer.h"
#include "Dialogs/Settings/RateAlert.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Dialogs/Shop/ShopVideoBonusAlert.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/Store/IAPProductCfg.h"
#include "LevelPlay/Dialogs/ExitGameAlert.h"
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "LevelPlay/Dialogs/NewBuyBoosterAlert.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "LevelPlay/Dialogs/PauseGameAlert.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Tutorial/HelpAlertLayer.h"
#include "LevelPlay/Tutorial/HelpStepLayer.h"
#include "engine/scene/Director.h"
#include "tools/bench/Failure.h"
#include "tools/bench/Game.h"

using namespace engine;

namespace {

// The scene for the Level openings, and the number given to the dialogs opened here that take a
// level.
constexpr int kLevel = 50;
// With five plain frames before each opening, this gives 15 opening times and 75 frame times to
// take the minima from.
constexpr int kOpenings = 15;
constexpr int kFramesBetween = 5;

enum class Under { Map, Level };

// One row of the table that becomes the benchmarks. The node that `open` returns must already hang
// in the scene, since timeOpenings takes it out again with removeFromParent.
struct Opening {
    const char* name;
    Under under;
    /// Adds the dialog to the scene. The level is null on the map.
    std::function<Node*(Node* scene, GameLayer* level)> open;
};

// Wraps a creator whose result has showInNode. Creating and showing both happen inside `open`, so
// both are timed. The creator is captured by value because the Opening outlives this call.
template <class Create>
Opening dialog(const char* name, Under under, Create create) {
    return {name, under, [create](Node* scene, GameLayer* level) -> Node* {
                auto* made = create(level);
                made->showInNode(scene);
                return made;
            }};
}

// Drops the level argument, so that creators without parameters, such as FeatureAlert::create, can
// be passed by name. The null level of the map is thus never touched.
template <class Create>
Opening overMap(const char* name, Create create) {
    return dialog(name, Under::Map, [create](GameLayer*) { return create(); });
}

// The two results differ in their status alone, so their figures can be compared with each other.
Opening result(const char* name, GameStatus status) {
    return dialog(name, Under::Level, [status](GameLayer* level) {
        return GameOverLayer::createWithLevelStatus(kLevel, status, 12345, false, level);
    });
}

std::vector<Opening> openings() {
    using enum Under;
    // Building the table makes no dialog: the rows hold callables, which first run inside a
    // benchmark.
    return {
        overMap("level_start", [] { return BeginBubbleAlert::createWithLevelAndDelegate(kLevel, {}, FromType::Map); }),
        overMap("level_description", [] { return LevelDesLayer::createWithDelegateLevel({}, kLevel); }),
        overMap("booster_help", [] { return BoostsHelpAlert::createWithDelegate({}, BoostsHelpAlert::Type::Start); }),
        overMap("booster_unlocked",
                [] { return UnlockBoosterAlert::createWithDelegateAndBoostID(BoostType::Fire, {}); }),
        overMap("featured_app", FeatureAlert::create),
        overMap("coin_shop", [] { return BuyCoinAlert::createWithDelegate({}, ShopLayerCode::Map); }),
        overMap("video_gift", ShopVideoBonusAlert::create),
        overMap("purchase_success", [] { return PurchaseSuccessAlert::create(toInt(ProductFlag::FirstPack)); }),
        overMap("lives_shop", [] { return BuyLivesAlert::createWithDelegate({}); }),
        overMap("settings", [] { return SettingAlert::createWithDelegate({}); }),
        overMap("rating", [] { return RateAlert::createWithDelegate({}, RateAlertFromType::Button); }),
        overMap("daily_bonus", [] { return DailyBonusLayer::createWithDelegate({}); }),
        overMap("lucky_spin", [] { return RouletteAlert::create(RouletteAlertAutoPop::Player); }),
        {"spin_gift", Map,
         [](Node* scene, GameLayer*) {
             // Goes in through ui::put instead of showInNode, so the row is written out rather
             // than made by dialog().
             return ui::put(scene, VideoGiftLayer::create(BoostType::Fire), {0, 0}, 1);
         }},
        overMap("spin_locked", UnlockRouletteAlert::create),
        overMap("language", LanguageLayer::create),
        overMap("consent", GDPRConsentAlert::create),
        dialog("pause", Level, PauseGameAlert::createWithDelegate),
        dialog("quit", Level, ExitGameAlert::createWithDelegate),
        dialog("buy_booster", Level,
               [](GameLayer* level) {
                   return NewBuyBoosterAlert::createWithDelegateBoostID(level, BoostType::Fire, kLevel);
               }),
        dialog(
            "play_on", Level,
            [](GameLayer* level) { return OutOfBubbleLayer::createWithLevelDelegate(kLevel, true, 3, level, true); }),
        dialog("tutorial_page", Level,
               [](GameLayer* level) { return HelpAlertLayer::createWithStepDelegate(5, level, FromType::Level); }),
        dialog("first_tutorial_page", Level, [](GameLayer* level) { return HelpStepLayer::createWithDelegate(level); }),
        result("won", GameStatus::Won),
        result("failed", GameStatus::Failed),
    };
}

// Wall time from a clock that never steps back, so a change of the system time cannot yield a
// negative figure.
template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Compares the quickest opening with the quickest frame. A busy machine slows frames, which are drawn on every core,
/// more than openings, so averages would flatter the dialogs.
void timeOpenings(benchmark::State& state, const Opening& opening, Game& game) {
    // Fetched once and used for every opening, so the scene must stay the running one until the
    // loop ends.
    Node* scene = Director::shared().getRunningScene();
    auto* level = ui::openDialog<GameLayer>(*scene);
    // A dialog that is already open would be drawn in the plain frames too, make them dearer and
    // so lower the ratio.
    if (ui::isOpen<AlertInfoBase, KRAlertBase>(*scene->getChildren().front())) {
        return failBenchmark(state, "a dialog is open already");
    }
    // Both in seconds. Each pass adds five frames and one opening, so neither is empty when
    // std::ranges::min, which needs at least one element, reads them.
    std::vector<double> frames, opened;
    for (auto _ : state) {
        // Timed before the opening, while the scene stands without the dialog. Interleaving them
        // with the openings spreads both over the same stretch of time.
        for (int frame = 0; frame < kFramesBetween; ++frame) frames.push_back(secondsOf([&] { game.frame(); }));

        // Keeps the dialog alive through the wait and the draw. Declared outside the timed lambda,
        // it releases its reference after the figures are taken, so that costs the opening
        // nothing.
        RefPtr<Node> shown;
        double seconds = secondsOf([&] { shown = opening.open(scene, level); });
        // Pictures are unpacked when they are first drawn. The entrance runs undrawn, so that one frame pays for all.
        game.wait(2);
        // The opening's figure is creation plus this first drawn frame; the two seconds of game
        // time between them are left out.
        seconds += secondsOf([&] { game.frame(); });
        // Without this the next pass would time its plain frames with this dialog in them, and
        // open another on top.
        shown->removeFromParent();

        // The registration asks for manual time, so this sum is what the library reports as the
        // iteration's time, not the wait or the plain frames.
        state.SetIterationTime(seconds);
        opened.push_back(seconds);
    }
    state.counters["frame_ms"] = 1000 * std::ranges::min(frames);
    // For example, a quickest opening of 40 ms over a quickest frame of 8 ms gives 5.
    state.counters["frames"] = std::ranges::min(opened) / std::ranges::min(frames);
}

// Builds a new Game for each run, so one dialog's scene is not carried over to the next. The Game
// constructor throws when no window opens; the handler belongs to the whole function, so the
// game's locals are gone by then, but `state`, a parameter, can still be used.
void openDialog(benchmark::State& state, const Opening& opening) try {
    Game game;
    if (opening.under == Under::Map) {
        SceneRouter::current().enterMap(0);
    } else {
        SceneRouter::current().enterLevel(kLevel, nullptr, GameMode::Bubble, 0);
    }
    // 600 undrawn steps let the scene get through its entrance before the check for open dialogs
    // and the first timed frame.
    game.wait(10);
    timeOpenings(state, opening, game);
} catch (const std::runtime_error& error) {
    failBenchmark(state, error.what());
}

// Its initialiser runs before main, which puts the table's rows among the benchmarks in time for
// the library to run them. The value itself carries nothing. Each Opening is copied into its
// registration, since the table is gone after the loop.
const bool registered = [] {
    for (const Opening& opening : openings()) {
        benchmark::RegisterBenchmark((std::string("dialogs/") + opening.name).c_str(), openDialog, opening)
            ->Iterations(kOpenings)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
