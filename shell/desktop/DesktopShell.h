#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Window.h"
#include "shell/host/Host.h"

union SDL_Event;

/// The game in a window: the mouse is the finger, Escape the back key, and minimising is going to the background.
class DesktopShell {
public:
    struct Options {
        std::string dataFolder;
        /// Of the frame and, at first, of the window. Without it the window is fitted to the display.
        std::optional<engine::Size> size;
    };

    /// Opens the window and launches the game. Throws a message of one line that says what to do.
    explicit DesktopShell(const Options& options);
    ~DesktopShell();

    /// Returns, with the game saved, when the player has closed it or a signal has asked for that. Throws, also with
    /// the game saved, when the display is lost.
    void run();

private:
    void showFrame();
    void handle(const SDL_Event& event);
    void deliverMove();
    void handleWindowEvent(int what);
    void handleKey(int key, bool repeated);
    engine::Point toDesign(int mouseX, int mouseY) const;

    std::unique_ptr<engine::Window> window_;
    Host host_;
    /// Where the mouse has been dragged since the last frame. The game hears one move a frame, as from a touch screen:
    /// a fling takes its speed from the last move alone, and a mouse may report a thousand tiny ones a second.
    std::optional<engine::Point> pendingMove_;
    bool closing_ = false;
};
