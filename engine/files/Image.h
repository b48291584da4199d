#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A picture in memory: rows from the top, four bytes a pixel in the order R, G, B, A, with premultiplied alpha.
struct Image {
    /// No picture may be wider or higher.
    static constexpr int kMaxSide = 4096;

    static constexpr bool allowsSize(std::int64_t width, std::int64_t height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    }

    Image() = default;
    /// Transparent.
    Image(int width, int height);

    /// From rows of native 0xAARRGGBB words with premultiplied alpha, as Cairo draws them. `stride` is in bytes.
    static Image fromArgb(const std::uint8_t* rows, int width, int height, int stride);

    Color4 at(int x, int y) const;
    bool isOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
