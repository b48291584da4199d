#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/files/Image.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 2.0 context and a stencil buffer. There is at most one at a time.
/// Its events are read from SDL by whoever runs the frame loop.
class Window {
public:
    struct Options {
        std::string title;
        Size size{768, 1280};
        /// Needs no display, and never waits for one.
        bool offscreen = false;
    };

    /// Null when there is no display or no GL; `error` then says which.
    static std::unique_ptr<Window> open(const Options& options, std::string* error = nullptr);
    /// The room that the main display has for a window; empty when there is no display.
    static Size usableDisplaySize();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* getHandle() const { return window_; }
    /// In pixels, which on a dense display are more than the units of mouse events.
    Size getDrawableSize() const;
    void setIcon(const Image& icon);

    /// Shows the frame; waits for the display where the driver can.
    void swap();
    /// Waits until GL has drawn everything.
    void finish();
    /// What has been drawn since the last swap, opaque.
    Image readPixels() const;
    bool saveScreenshot(const std::string& pngPath) const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
