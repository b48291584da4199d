#pragma once

struct SDL_Window;

/// Xlib ends the process when its display goes away, with the server or when another client destroys the window, and
/// the game would lose what it has not saved. Once watched, such a loss is only noted, and the shell closes the game.
namespace display_loss {

/// Does nothing unless the window is on an X display. One window at a time.
void watch(SDL_Window* window);
bool hasHappened();

} // namespace display_loss
