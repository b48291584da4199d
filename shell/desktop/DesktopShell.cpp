/*
 * Runs the game in an SDL window. The constructor opens the window, arms the signal and
 * display-loss flags and launches the game; run() then alternates between stepping the game and
 * draining SDL's events. Mouse positions are converted to design coordinates for the input
 * dispatcher, while minimising and restoring go to the host. A signal, a close request and a lost
 * display only set flags for the loop's condition, so that saving happens in one place, after the
 * loop.
 */
#include "shell/desktop/DesktopShell.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Director.h"
#include "engine/text/EditBox.h"
#include "shell/desktop/DisplayLoss.h"
#include "shell/host/FrameSize.h"

using namespace engine;

namespace {

constexpr int kBackgroundNapMs = 100;
/// Leaves room for the title bar and some of the desktop.
constexpr float kDisplayShare = 0.9f;

// Set inside a signal handler, which may portably do little more than store to this type; the
// saving waits until run() sees the flag.
volatile std::sig_atomic_t signalled = 0;

void catchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = 1; });
}

// The smaller ratio keeps the portrait shape inside the display: 1920x1080 leaves 1728x972, the
// ratios are 2.25 and 0.76, and the window becomes about 583x972. A display size of zero falls
// back to the default frame.
Size comfortableSize() {
    const Size room = Window::usableDisplaySize() * kDisplayShare;
    const float scale = std::min(room.width / kDefaultFrameSize.width, room.height / kDefaultFrameSize.height);
    return scale > 0 ? kDefaultFrameSize * scale : kDefaultFrameSize;
}

std::string windowFailure(const std::string& reason) {
    return "Cannot open a window: " + reason +
           ". Start the game from a desktop, with the graphics drivers of packages.txt.";
}

std::unique_ptr<Window> openWindow(std::optional<Size> size) {
    // When the GL driver does not load, Xlib ends the process instead of letting the call fail.
    static bool opening = true;
    std::atexit([] {
        if (opening) log("tarnwick: %s", windowFailure("no OpenGL ES 2.0").c_str());
    });
    // The display stays connected from the question of its size to the window. An X server that has no other client
    // resets when the last connection closes, and takes down with it a new one that comes in meanwhile: the window's.
    const bool connected = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::string error;
    auto window = Window::open({.title = "Tarnwick", .size = size ? *size : comfortableSize()}, &error);
    // SDL counts the starts of a subsystem, so this gives back only the one taken above. After a
    // failed start there is none to give back.
    if (connected) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Cleared before the throw, so that an ordinary failure is not reported a second time by the
    // exit handler.
    opening = false;
    if (!window) throw std::runtime_error(windowFailure(error));
    SDL_SetWindowMinimumSize(window->getHandle(), 120, 200);
    return window;
}

void setIcon(Window& window) {
    constexpr const char* kName = "Icon.png";
    const auto bytes = FileSystem::shared().read(kName);
    if (const auto icon = bytes ? decodeImage(*bytes, kName) : std::nullopt) window.setIcon(*icon);
}

} // namespace

// The window is declared before the host, so a failure to open it comes before the data folder is
// locked, and on the way out the host clears its stage while the window still exists.
DesktopShell::DesktopShell(const Options& options)
    : window_(openWindow(options.size)), host_(options.dataFolder, {.linkOpener = "xdg-open"}) {
    catchSignals();
    // Needs the window's X id, and comes before the launch so that a loss from here on is noted
    // instead of ending the process.
    display_loss::watch(window_->getHandle());
    setIcon(*window_);
    Audio::shared().openDevice();
    // The frame does not follow the display, so that the sharpest art is used whatever the window is resized to.
    host_.surfaceCreated(options.size.value_or(kDefaultFrameSize));
    View::shared().setSurfaceSize(window_->getDrawableSize());
}

DesktopShell::~DesktopShell() {
    Audio::shared().closeDevice();
    // Letting go of a window on a lost display takes requests that Xlib would end the process on.
    if (display_loss::hasHappened()) static_cast<void>(window_.release());
}

void DesktopShell::run() {
    Director& director = Director::shared();
    auto lastTime = std::chrono::steady_clock::now();
    while (!closing_ && !signalled && !director.hasEnded() && !display_loss::hasHappened()) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastTime, now);

        bool stepped = false;
        if (host_.isInBackground()) {
            SDL_Delay(kBackgroundNapMs);
            // Restarts the clock, or the whole time in the background would reach advance() as one
            // long step on return.
            lastTime = std::chrono::steady_clock::now();
        } else {
            host_.beginFrame();
            stepped = director.advance(elapsed.count()) > 0;
            // When nothing was stepped there is nothing new to draw, and the short sleep keeps the
            // loop from spinning.
            stepped ? showFrame() : SDL_Delay(1);
        }
        // Drained in the background too, since the event that restores the window is what ends
        // that state.
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        // Without a step the move stays pending, and later motion overwrites it until a step
        // comes.
        if (stepped) deliverMove();
    }
    host_.close();
    if (display_loss::hasHappened())
        throw std::runtime_error("The display was lost, so the game has saved and closed.");
}

void DesktopShell::showFrame() {
    // Read anew for each frame, so a resized window needs no event of its own.
    View::shared().setSurfaceSize(window_->getDrawableSize());
    Director::shared().draw();
    window_->swap();
}

void DesktopShell::handle(const SDL_Event& event) {
    InputDispatcher& input = InputDispatcher::shared();
    switch (event.type) {
        case SDL_QUIT:
            closing_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window.event);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key.keysym.sym, event.key.repeat);
            break;
        case SDL_TEXTINPUT:
            EditBox::typeText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            // A drag still pending belongs to the time before this press and must not arrive after
            // the new touch has begun.
            deliverMove();
            const Point place = toDesign(event.button.x, event.button.y);
            const bool onScreen = View::shared().getVisibleRect().contains(place);
            if (event.button.button == SDL_BUTTON_LEFT && onScreen) input.touchBegan(place);
            break;
        }
        case SDL_MOUSEMOTION:
            if (input.isTouching()) pendingMove_ = toDesign(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            deliverMove();
            // Unlike the press, the release is not checked against the visible area: a touch that
            // was dragged off it still has to end.
            if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(toDesign(event.button.x, event.button.y));
            break;
    }
}

void DesktopShell::deliverMove() {
    // The slot is emptied before the dispatcher is called, so a second delivery without new motion
    // does nothing.
    if (const auto place = std::exchange(pendingMove_, std::nullopt)) InputDispatcher::shared().touchMoved(*place);
}

void DesktopShell::handleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            host_.enterBackground();
            break;
        // A minimised window may come back maximised, so that counts as a return as well. Host
        // ignores a repeated change to the state it is in.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            host_.enterForeground();
            break;
    }
}

void DesktopShell::handleKey(int key, bool repeated) {
    if (key == SDLK_BACKSPACE) EditBox::pressKey(EditBox::Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) EditBox::pressKey(EditBox::Key::Return);
    // Only Escape ignores key repeat: held down, it would otherwise go back again and again, while
    // a held Backspace goes on deleting.
    if (key == SDLK_ESCAPE && !repeated) host_.backKey();
}

Point DesktopShell::toDesign(int mouseX, int mouseY) const {
    // Mouse positions come in window units, the view wants drawable pixels: a window 400 wide with
    // 800 pixels has density 2, so x 100 becomes 200. Starting at 1 keeps the division defined if
    // SDL does not fill in the width.
    int width = 1;
    SDL_GetWindowSize(window_->getHandle(), &width, nullptr);
    const float density = window_->getDrawableSize().width / static_cast<float>(width);
    return View::shared().surfaceToDesign(Point(mouseX, mouseY) * density);
}
