/*
 * Numbers the contexts so that users can tell them apart: the first is 1, its loss reads as 0, and
 * the next is 2, which matches nothing noted before.
 */
#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>

namespace engine::gl {
namespace {

unsigned lastGeneration = 0;
unsigned liveGeneration = 0;
GLint surfaceStencilBits = 0;

} // namespace

unsigned generation() {
    return liveGeneration;
}

int stencilBits() {
    return surfaceStencilBits;
}

void contextCreated() {
    liveGeneration = ++lastGeneration;
    glGetIntegerv(GL_STENCIL_BITS, &surfaceStencilBits);
    glDisable(GL_DITHER);
}

void contextDestroyed() {
    liveGeneration = 0;
    surfaceStencilBits = 0;
}

void reloadAfterContextLoss() {
    // Without this check a call with no context would query GL and announce a live generation.
    if (hasContext()) contextCreated();
}

} // namespace engine::gl
