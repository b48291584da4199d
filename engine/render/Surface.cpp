/*
 * Converts between the engine's images, whose colors are premultiplied with alpha, and SDL
 * surfaces, whose colors are not. Both directions walk the pixels as one run of four bytes each,
 * which works because rows of 32-bit pixels need no padding.
 */
#include "engine/render/Surface.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface toSurface(const Image& image) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    auto* out = static_cast<std::uint8_t*>(surface->pixels);
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
        const int alpha = out[at + 3] = image.pixels[at + 3];
        // A fully transparent pixel has no color to recover and would divide by zero; its channels
        // stay at the zeros that SDL filled in.
        for (std::size_t channel = at; alpha > 0 && channel < at + 3; ++channel) {
            // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. The limit catches a channel larger than its alpha.
            out[channel] = static_cast<std::uint8_t>(std::min(255, (image.pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
    return surface;
}

std::optional<Image> toImage(SDL_Surface& surface) {
    // Whatever format comes in, the loop below can then rely on the byte order red, green, blue,
    // alpha.
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    const auto* in = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
        const std::uint8_t alpha = image.pixels[at + 3] = in[at + 3];
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            image.pixels[channel] = multiplyChannels(in[channel], alpha);
        }
    }
    return image;
}

} // namespace engine
