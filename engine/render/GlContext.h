#pragma once

/// Which GL context is alive. Textures and programs note the generation in which they were sent to GL, and send
/// themselves again when it has changed; so the game runs without a context too, and survives the loss of one.
namespace engine::gl {

/// 0 while there is no context.
unsigned generation();
inline bool hasContext() {
    return generation() != 0;
}
/// Of the window's surface.
int stencilBits();

/// A new context is current. Window says so itself.
void contextCreated();
void contextDestroyed();
/// Forgets all that GL held, so that every texture and program is rebuilt when next drawn. Harmless without a context.
void reloadAfterContextLoss();

} // namespace engine::gl
