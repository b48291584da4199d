#pragma once

#include <memory>
#include <string>

#include "engine/files/Image.h"
#include "engine/text/TextStyle.h"

using PangoLayout = struct _PangoLayout;

namespace engine {

/// A text that has been shaped and broken into lines, ready to be painted. The first one starts up the font system.
class TextLayout {
public:
    /// `scale` is pixels for each point. Characters that no font has are reported as missing.
    TextLayout(const std::string& text, const TextStyle& style, float scale);

    /// Of the text's box, in pixels.
    Size getSize() const { return {width_, height_}; }
    /// Marks and swashes reach beyond the box, so the picture has this many more pixels on each side.
    int getMargin() const { return margin_; }
    Size getPictureSize() const { return {width_ + 2 * margin_, height_ + 2 * margin_}; }

    /// White on transparent.
    Image paint() const;

private:
    std::shared_ptr<PangoLayout> layout_;
    int width_ = 0;
    int height_ = 0;
    int margin_ = 0;
    /// From the box's top left corner to the layout's.
    Point offset_;
};

} // namespace engine
