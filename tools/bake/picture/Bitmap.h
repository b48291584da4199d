#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "engine/core/Geometry.h"
#include "engine/files/Image.h"

namespace bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    engine::Rect toRect() const { return {x, y, width, height}; }
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture as Cairo draws it: rows from the top, of 0xAARRGGBB words with premultiplied alpha.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);
    bool operator==(const Bitmap&) const = default;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    /// Draws into this bitmap, which must outlive it.
    Canvas openCanvas();
    /// Makes this the canvas's source, with its corner at (x, y). It must outlive that use.
    void setAsSource(cairo_t* canvas, double x, double y) const;

    Bitmap resized(int width, int height) const;
    Bitmap cropped(const PixelRect& rect) const;
    /// Around all that is not transparent, and one clear pixel more where there is one. Never empty.
    PixelRect findInk() const;
    /// Copies `source` in, and repeats its outermost pixels once around it, so that filtering finds no stranger there.
    void pasteWithApron(const Bitmap& source, int x, int y);

    engine::Image toImage() const;
    std::string toPng() const;
    /// What is transparent turns black.
    std::string toJpeg() const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface asSurface() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace bake
