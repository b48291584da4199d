/*
 * Runs the game in an offscreen window, one step at a time, so that benchmarks can time it.
 * Constructing a Game sets up or reuses the host that the process shares, opens the window and
 * lets the start-up pass. After that step() moves the game on, and wait, frame and play build on
 * it. Play enters a level, finds its board in the scene tree and gives the bot a callback that
 * advances the game.
 */
#include "tools/bench/Game.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Board/BubbleLayer.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "shell/host/FrameSize.h"
#include "shell/host/Host.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kYear = 365 * 24 * 3600;

/// A process gets one Java VM, so every game shares it. The folder of the first call is kept.
Host& host(const fs::path& chosenFolder) {
    static Host* host = [&] {
        if (!chosenFolder.empty()) return new Host(chosenFolder, {});
        static const fs::path folder = fs::temp_directory_path() / ("tarnwick-bench-save-" + std::to_string(getpid()));
        // The folder's path is built before this handler is registered, so it is destroyed only
        // after the handler has used it.
        std::atexit([] { fs::remove_all(folder); });
        return new Host(folder, {});
    }();
    return *host;
}

Host& host() {
    return host({});
}

double threadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

} // namespace

Game::Game(const fs::path& dataFolder) {
    // Comes first because the first call settles the folder: host() without one would choose the
    // temporary folder.
    host(dataFolder);
    std::string error;
    window_ = Window::open({.size = kDefaultFrameSize, .offscreen = true}, &error);
    if (!window_) throw std::runtime_error(error);
    host().surfaceCreated(kDefaultFrameSize);
    wait(6);
    // No dialog is to open by itself.
    gameUser().setIsHaveConsentGDPR(true);
    gameUser().setDialyBonusTime(localTime() + kYear);
    appInfo().setDidRate(true);
}

Game::~Game() {
    // Runs before window_ is destroyed, so the stage is cleared while the window still exists.
    Director::shared().clearStage();
}

void Game::step() {
    host().beginFrame();
    Director::shared().step();
}

void Game::wait(int seconds) {
    for (int left = seconds * kStepsPerSecond; left > 0; --left) step();
}

void Game::frame() {
    step();
    Director::shared().draw();
    window_->finish();
}

std::optional<Game::Play> Game::play(int level, const bot::Orders& orders, int drawEvery) {
    const LevelCfg* cfg = GameConfig::sharedGameConfig()->getLevelCfgWithLevel(level);
    if (!cfg) return std::nullopt;
    SceneRouter::current().enterLevel(level, nullptr, cfg->getGameMode(), 0);
    wait(2);
    const RefPtr<BubbleLayer> layer = findNode<BubbleLayer>(*Director::shared().getRunningScene());
    if (!layer) return std::nullopt;

    Play play;
    const auto advance = [&] {
        ++play.steps;
        // With drawEvery 3, steps 3, 6 and 9 are drawn. The test for 0 comes first and keeps the
        // remainder from dividing by zero.
        drawEvery > 0 && play.steps % drawEvery == 0 ? frame() : step();
    };
    // Entering the level and the two seconds after it are not timed.
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    play.result = bot::Bot(layer->getBoard(), advance, orders).play();
    play.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    play.cpuSeconds = threadCpuSeconds() - cpuStart;
    return play;
}

void Game::save() {
    host().enterBackground();
    host().enterForeground();
}
