#include "tools/bench/Game.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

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

/// A process gets one Java VM, so every game shares it.
Host& host() {
    static const fs::path folder = fs::temp_directory_path() / ("tarnwick-bench-save-" + std::to_string(getpid()));
    static Host* host = [] {
        std::atexit([] { fs::remove_all(folder); });
        return new Host(folder, {});
    }();
    return *host;
}

} // namespace

Game::Game() {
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
