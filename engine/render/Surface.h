#pragma once

#include <memory>
#include <optional>

#include "engine/files/Image.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// A picture as SDL holds it, with straight alpha.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Null, or nothing, when SDL fails.
Surface toSurface(const Image& image);
std::optional<Image> toImage(SDL_Surface& surface);

} // namespace engine
