#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/files/Image.h"

namespace engine {

/// A picture that can be drawn, always with premultiplied alpha. It knows its size from the start, but makes its pixels
/// only when it is first drawn, and again after a lost context.
class Texture : public Object {
public:
    using Source = std::function<std::optional<Image>()>;

    /// Autoreleased, and in no cache.
    static Texture* createWithImage(Image image, std::string name = {});

    Texture(std::string name, Size pixelSize, Size nominalSize, bool opaque, Source source);

    const std::string& getName() const { return name_; }
    /// The pixels that it stands for in layouts, sheets and fonts. It may hold more.
    Size getNominalSize() const { return nominalSize_; }
    Size getPixelSize() const { return pixelSize_; }
    /// In points.
    Size getContentSize() const;
    /// Known to have no transparent pixel, so that it can be drawn without blending.
    bool isOpaque() const { return opaque_; }

    /// Texture coordinates for a rectangle in nominal pixels.
    Rect toTexCoords(const Rect& rect) const;

    /// Binds it and returns GL's name for it; 0 when its pixels cannot be made. Needs a context.
    unsigned bind();

    /// What the pixels of all live textures take once they are drawn.
    static std::size_t totalBytes();

protected:
    ~Texture() override;

private:
    std::size_t byteCount() const;
    void upload();

    std::string name_;
    Size pixelSize_;
    Size nominalSize_;
    bool opaque_;
    Source source_;
    unsigned glName_ = 0;
    unsigned generation_ = 0;
};

} // namespace engine
