#include "shell/host/Host.h"

#include <malloc.h>

#include "LevelPlay/GameLayer.h"
#include "engine/files/FileSystem.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "shell/host/DialogOverlay.h"
#include "shell/host/LocalTime.h"

using namespace engine;

namespace {

/// Each sheet is unpacked into megabytes that are freed at once. Given back to the system, they would be faulted in
/// again page by page for the next one, which costs as much as the unpacking.
void keepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
}

} // namespace

Host::Host(const std::string& dataFolder, const JavaHalf::Options& javaOptions)
    : dataFolder_(dataFolder), java_(installation_, javaOptions, *this) {
    keepFreedMemory();
    FileSystem::shared().setPackageRoot(installation_.package);
    HttpClient::shared().setTransport(fetchWithLocalTime);
}

Host::~Host() {
    Director::shared().clearStage();
}

void Host::surfaceCreated(Size frame) {
    java_.surfaceCreated(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

void Host::beginFrame() {
    if (const auto answer = std::exchange(answer_, std::nullopt)) java_.answerDialog(*answer);
    java_.deliverAnswers();
}

void Host::backKey() {
    if (auto* overlay = dynamic_cast<DialogOverlay*>(Director::shared().getOverlay())) {
        overlay->cancel();
    } else {
        InputDispatcher::shared().backKey();
    }
}

void Host::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    InputDispatcher::shared().touchCancelled();
    // A purchase that was just confirmed must reach the save.
    beginFrame();
    Application::current()->didEnterBackground();
}

void Host::close() {
    InputDispatcher::shared().touchCancelled();
    // The background has saved already, but not what has been played out since.
    if (GameLayer::playOutDecidedLevel()) inBackground_ = false;
    enterBackground();
}

void Host::enterForeground() {
    if (std::exchange(inBackground_, false)) Application::current()->willEnterForeground();
}

void Host::showDialog(const ShellDialog& dialog) {
    answer_ = automaticAnswers_[dialog.kind];
    if (answer_) return;
    Director::shared().setOverlay(make<DialogOverlay>(dialog, [this](DialogAnswer answer) {
        if (!answer_) answer_ = answer;
    }));
}

void Host::closeDialog() {
    Director::shared().setOverlay(nullptr);
}
