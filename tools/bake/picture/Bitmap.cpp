/*
 * Holds pixels that Cairo can draw on directly, and the steps between a drawing and a file:
 * resizing, trimming, pasting and encoding. Cairo surfaces are made for the moment and borrow the
 * pixel memory, so nothing is copied in or out for drawing. Pixel access checks no bounds, which
 * leaves it to callers to keep rectangles inside.
 */
#include "tools/bake/picture/Bitmap.h"

#include <algorithm>

#include <stb/stb_image_write.h>

#include "tools/bake/Error.h"

namespace bake {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kJpegQuality = 92;

} // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// Cairo wants writable memory even for a surface that is only read, hence the const_cast. Pixels
// of four bytes leave no padding between rows, so at() and Cairo agree on where a row starts.
Bitmap::Surface Bitmap::asSurface() const {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, width_ * kBytesPerPixel),
            cairo_surface_destroy};
}

Canvas Bitmap::openCanvas() {
    // The canvas holds its own reference to the surface, so the temporary one may go. The pixels
    // belong to this bitmap all the same.
    return {cairo_create(asSurface().get()), cairo_destroy};
}

void Bitmap::setAsSource(cairo_t* canvas, double x, double y) const {
    cairo_set_source_surface(canvas, asSurface().get(), x, y);
}

Bitmap Bitmap::resized(int width, int height) const {
    // An equal size returns an exact copy, untouched by any filter.
    if (width == width_ && height == height_) return *this;
    Bitmap result(width, height);
    const Canvas canvas = result.openCanvas();
    // The scale has to be set before the source, because Cairo fixes a source in the coordinates
    // in force when it is set.
    cairo_scale(canvas.get(), static_cast<double>(width) / width_, static_cast<double>(height) / height_);
    setAsSource(canvas.get(), 0, 0);
    // Edges that are opaque stay so, which lets pages and tiles join without a seam.
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint(canvas.get());
    return result;
}

Bitmap Bitmap::cropped(const PixelRect& rect) const {
    Bitmap result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) result.at(x, y) = at(rect.x + x, rect.y + y);
    }
    return result;
}

// In a 10x10 bitmap with its only ink at (5, 0), the result starts at (4, 0) and is 3x2: there is
// no row above to add. If no pixel is found, right stays 0 and the result is one clear pixel, so a
// crop is never empty.
PixelRect Bitmap::findInk() const {
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // With premultiplied alpha a transparent pixel is 0 as a whole, so the word need not
            // be taken apart.
            if (at(x, y) == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, width_));
            // Rows only go down, so the last one with ink wins without a max().
            bottom = std::min(y + 2, height_);
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{0, 0, 1, 1};
}

// Writes from (x - 1, y - 1), so the target needs a spare pixel on every side. Clamping makes row
// -1 repeat row 0, and fills the corners from the source's corners.
void Bitmap::pasteWithApron(const Bitmap& source, int x, int y) {
    for (int row = -1; row <= source.height_; ++row) {
        for (int column = -1; column <= source.width_; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
        }
    }
}

engine::Image Bitmap::toImage() const {
    return engine::Image::fromArgb(reinterpret_cast<const std::uint8_t*>(pixels_.data()), width_, height_,
                                   width_ * kBytesPerPixel);
}

std::string Bitmap::toPng() const {
    std::string bytes;
    // Cairo delivers the file in pieces, so each is appended.
    const auto append = [](void* file, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(asSurface().get(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw Error(cairo_status_to_string(status));
    return bytes;
}

std::string Bitmap::toJpeg() const {
    std::string bytes;
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // The temporary image lasts until the call returns, which is as long as its pixels are read.
    if (!stbi_write_jpg_to_func(append, &bytes, width_, height_, kBytesPerPixel, toImage().pixels.data(),
                                kJpegQuality)) {
        throw Error("cannot encode the picture as JPEG");
    }
    return bytes;
}

} // namespace bake
