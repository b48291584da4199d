/*
 * Keeps a picture as one tightly packed buffer of 4 * width * height bytes, in which a pixel is
 * found by arithmetic alone; `fromArgb` drops the padding that `stride` allows between rows.
 */
#include "engine/files/Image.h"

#include <cstring>

namespace engine {

Image::Image(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}

Image Image::fromArgb(const std::uint8_t* rows, int width, int height, int stride) {
    Image image(width, height);
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < height; ++y, rows += stride) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, rows + 4 * x, sizeof argb);
            // The shifts take red, green, blue and then alpha from the word's value, whatever the
            // machine's byte order: 0x80402010 is stored as 40 20 10 80.
            for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(argb >> shift);
        }
    }
    return image;
}

Color4 Image::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels[std::size_t{4} * (y * width + x)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Image::isOpaque() const {
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 255) return false;
    }
    return true;
}

} // namespace engine
