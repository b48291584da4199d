#include "shell/desktop/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t lost = 0;
::Window watchedWindow = 0;
XErrorHandler previousErrorHandler = nullptr;

// Every later request on a destroyed window fails too, and is answered the same way. A window of another client that
// has gone, such as the frame of a window manager that ended with the game, as at the end of a desktop session, is no
// loss to the game: Xlib's own handler would end it there, before it saved.
int noteError(Display* display, XErrorEvent* error) {
    const bool isGone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (isGone) {
        if (error->resourceid == watchedWindow) lost = 1;
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// Xlib's own handler writes of the broken connection; the shell says that in a line of its own.
int ignoreConnectionError(Display*) {
    return 0;
}

// Without this handler Xlib exits. Once it returns, Xlib refuses every further request on the display instead of
// sending it, so the game can still save and let go of its window.
void noteConnectionError(Display*, void*) {
    lost = 1;
}

template <class Function>
Function find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

namespace display_loss {

void watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // The copy of Xlib that SDL has loaded, whose handlers are the ones that count.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    const auto setErrorHandler = find<XErrorHandler (*)(XErrorHandler)>(xlib, "XSetErrorHandler");
    const auto setIOErrorHandler = find<XIOErrorHandler (*)(XIOErrorHandler)>(xlib, "XSetIOErrorHandler");
    const auto setIOErrorExitHandler =
        find<void (*)(Display*, XIOErrorExitHandler, void*)>(xlib, "XSetIOErrorExitHandler");
    if (setErrorHandler && setIOErrorHandler && setIOErrorExitHandler) {
        watchedWindow = info.info.x11.window;
        previousErrorHandler = setErrorHandler(noteError);
        setIOErrorHandler(ignoreConnectionError);
        setIOErrorExitHandler(info.info.x11.display, noteConnectionError, nullptr);
    }
    dlclose(xlib);
}

bool hasHappened() {
    return lost != 0;
}

} // namespace display_loss
