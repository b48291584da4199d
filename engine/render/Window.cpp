/*
 * Opens an SDL window with an OpenGES 2.0 context, and reads back what was drawn. open() goes
 * through display, window and context in that order, and the destructor undoes it in reverse,
 * coping with a window that got just part of the way. gl::contextCreated() and
 * gl::contextDestroyed() tell the rest of the renderer when GL names become valid or void.
 */
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

#include "engine/render/GlContext.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Surface.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver stays loaded, or all that its globals hold would be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

// SDL applies these attributes when it creates the window and context, so they have to be set
// before both.
void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string* error) {
    const auto fail = [error](const char* what) {
        // Takes SDL's latest error, so it has to run before another SDL call can replace that
        // text.
        if (error) *error = std::string(what) + " (" + SDL_GetError() + ")";
        return nullptr;
    };

    // The driver is chosen during initialization, so the hint must come first. Override priority
    // also beats an environment variable.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
    // Created once the video subsystem is up, because the destructor shuts that down. From here
    // on, each early return cleans up through this pointer.
    std::unique_ptr<Window> window(new Window);
    // Left to itself, SDL falls back to a window that nobody can see.
    if (!options.offscreen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // No SDL call has failed here, so the text that fail() will append is set by hand.
        SDL_SetError("neither X11 nor Wayland answers");
        return fail("no display");
    }

    askForContext();
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                       SDL_WINDOW_OPENGL | flags);
    // Without a window the context stays null too, so the one check below covers both failures.
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail("no OpenGL ES 2.0");

    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    gl::contextCreated();
    return window;
}

Size Window::usableDisplaySize() {
    // SDL counts these calls, so the matching quit below does not close the video of a window that
    // is already open.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    // Zeroed so that a failed query yields an empty size.
    SDL_Rect bounds{};
    SDL_GetDisplayUsableBounds(0, &bounds);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {bounds.w, bounds.h};
}

Window::~Window() {
    if (context_) {
        // Announced while the context still exists; deleting it comes second.
        gl::contextDestroyed();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::getDrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::setIcon(const Image& icon) {
    // SDL copies the icon, so the surface may be freed right after.
    if (const Surface surface = toSurface(icon)) SDL_SetWindowIcon(window_, surface.get());
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::finish() {
    glFinish();
}

Image Window::readPixels() const {
    const Size size = getDrawableSize();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&image](int y) { return image.pixels.begin() + 4 * image.width * y; };
    // GL delivers the bottom row first, while images start at the top. Rows swap in pairs: with
    // height 5, 0 with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    // Blending can leave any alpha in the frame buffer, which would make parts of a saved picture
    // see-through.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

bool Window::saveScreenshot(const std::string& pngPath) const {
    return savePng(readPixels(), pngPath);
}

} // namespace engine
