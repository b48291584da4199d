// How fast the board plays when nothing is drawn, and how the searches of one shot grow with the board.
//
// board/level: the bot plays a level to its end in the real level scene, undrawn. "times_real_time" is game time over
// wall time, and should stay above 200; "times_real_time_cpu" is game time over the processor time of the game's
// thread, which a loaded machine does not stretch.
// board/tall_level: ten shots into a level of 10 and of 80 full lines. "us_per_step" should grow no faster than the
// bubbles on the board.
// board/searches: the searches that one shot makes, on a full board of 10 and of 80 lines. "us_per_bubble" should not
// grow with the board.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "Board/Board.h"
#include "Board/BoardLayout.h"
#include "Board/Rules/ColorFinder.h"
#include "Board/Rules/ConnectivityTester.h"
#include "Board/Rules/Flight.h"
#include "Board/Rules/Prediction.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Config/LevelLayout.h"
#include "tools/bench/Failure.h"
#include "tools/bench/Game.h"
#include "tools/bot/Bot.h"

using namespace engine;

namespace {

constexpr int kTallLevel = 9;

void report(benchmark::State& state, const Game::Play& play) {
    if (play.result.outcome == bot::Outcome::Stuck) return failBenchmark(state, play.result.fault);
    state.SetIterationTime(play.seconds);
    const double gameSeconds = static_cast<double>(play.steps) / Game::kStepsPerSecond;
    state.counters["shots"] = play.result.shotsFired;
    state.counters["won"] = play.result.outcome == bot::Outcome::Won;
    state.counters["game_seconds"] = gameSeconds;
    state.counters["times_real_time"] = gameSeconds / play.seconds;
    state.counters["times_real_time_cpu"] = gameSeconds / play.cpuSeconds;
}

void playLevel(benchmark::State& state) try {
    Game game;
    const bot::Orders orders{.skill = {.aimError = 0, .playsToLose = state.range(1) != 0}};
    for (auto _ : state) {
        const auto played = game.play(static_cast<int>(state.range(0)), orders);
        if (!played) return failBenchmark(state, "no board on screen");
        report(state, *played);
    }
} catch (const std::runtime_error& error) {
    failBenchmark(state, error.what());
}

/// A level of so many full lines of two colours, in the place of level 9.
void makeTallLevel(int lines) {
    constexpr int kShots = 10;
    LevelCfg* cfg = GameConfig::sharedGameConfig()->getLevelCfgWithLevel(kTallLevel);
    std::minstd_rand random(lines);
    auto* colours = Dictionary::create();
    for (int line = 1; line <= lines; ++line) {
        std::string codes;
        for (int cell = 0; cell < 11 - (line + 1) % 2; ++cell) {
            codes += (cell > 0 ? "," : "") + std::to_string(random() % 3 == 0 ? 4 : 2);
        }
        colours->setString(std::to_string(line), codes);
    }
    for (const LayoutLayerKeys& keys : kLayoutLayers) cfg->setLines(keys.layer, Dictionary::create());
    cfg->setLines(LayoutLayer::Bubbles, colours);
    cfg->setTotalLine(lines);
    cfg->setGameMode(GameMode::Bubble);
    cfg->setBubbleOrTime(kShots);
    cfg->setHelpStep(0);
    cfg->setHelpType(0);
}

/// Ten shots into a board of so many lines; a frame should cost no more than its bubbles.
void playTallLevel(benchmark::State& state) try {
    Game game;
    const int lines = static_cast<int>(state.range(0));
    makeTallLevel(lines);
    for (auto _ : state) {
        const auto played = game.play(kTallLevel, {.skill = {.aimError = 0}});
        if (!played) return failBenchmark(state, "no board on screen");
        report(state, *played);
        state.counters["us_per_step"] = 1e6 * played->seconds / static_cast<double>(played->steps);
    }
} catch (const std::runtime_error& error) {
    failBenchmark(state, error.what());
}

/// A full board of one colour with a few others, lifted as the page would be.
class FullBoard final : public rules::Grid {
public:
    FullBoard(int lines, const rules::BoardMetrics& metrics) : metrics_(metrics) {
        std::minstd_rand random(lines);
        const int cells = rules::getFirstIndexOfLine(lines + 1);
        models_.resize(cells);
        for (int index = 0; index < cells; ++index) {
            models_[index].index = index;
            models_[index].bubbleColor = random() % 4 == 0 ? BubbleColor::Blue : BubbleColor::Red;
        }
        const float lowest = rules::calculateBubblePosition(cells - 1, metrics).y;
        lift_ = static_cast<float>(metrics.bottomLine) + metrics.radius - lowest;
    }

    BubbleModel* at(int index) const override {
        return index >= 0 && index < static_cast<int>(models_.size()) ? &models_[index] : nullptr;
    }
    int getIndexOfLastBubble() const override { return static_cast<int>(models_.size()) - 1; }
    std::vector<BubbleModel*> getModels() const override {
        std::vector<BubbleModel*> all;
        for (BubbleModel& model : models_) all.push_back(&model);
        return all;
    }

    rules::BoardView view() const { return {*this, metrics_, lift_}; }
    std::size_t size() const { return models_.size(); }

    void reset() {
        for (BubbleModel& model : models_) {
            model.isClear = false;
            model.isFound = false;
            model.bubbleAction = BubbleAction::None;
        }
    }

private:
    mutable std::vector<BubbleModel> models_;
    const rules::BoardMetrics& metrics_;
    float lift_ = 0;
};

/// The guide line, the flight without a prediction up to its landing, the group and what is left hanging.
void searchOneShot(benchmark::State& state) try {
    Game game;
    const rules::BoardMetrics metrics = makeBoardMetrics();
    FullBoard board(static_cast<int>(state.range(0)), metrics);
    const rules::BoardView view = board.view();
    double seconds = 0;
    for (auto _ : state) {
        board.reset();
        const auto start = std::chrono::steady_clock::now();

        benchmark::DoNotOptimize(rules::checkWhetherPointTouchBubble(view, 20, true));
        BubbleModel shot{.bubbleColor = BubbleColor::Red};
        rules::Flight flight{view.toPage(metrics.pivot), 20};
        std::optional<int> cell;
        for (int frame = 0; frame < 600 && !cell; ++frame) cell = stepFlight(flight, shot, view, rules::kFrameTime, {});
        if (!cell) return failBenchmark(state, "the shot does not land");

        BubbleModel& origin = *board.at(board.getIndexOfLastBubble());
        const std::vector<BubbleModel*> group = rules::searchSameColor(view, origin);
        benchmark::DoNotOptimize(rules::findConnectBubbles(board, group, false));

        const double searched = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(searched);
        seconds += searched;
    }
    const double bubbles = static_cast<double>(board.size());
    state.counters["bubbles"] = bubbles;
    state.counters["us_per_bubble"] = 1e6 * seconds / bubbles / static_cast<double>(state.iterations());
} catch (const std::runtime_error& error) {
    failBenchmark(state, error.what());
}

BENCHMARK(playLevel)
    ->Name("board/level")
    ->ArgNames({"", "to_lose"})
    ->ArgsProduct({{1, 12, 50, 150, 300}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(playTallLevel)
    ->Name("board/tall_level")
    ->Arg(10)
    ->Arg(80)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(searchOneShot)->Name("board/searches")->Arg(10)->Arg(80)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
