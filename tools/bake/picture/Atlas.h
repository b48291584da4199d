#pragma once

#include <vector>

#include "tools/bake/picture/Bitmap.h"

namespace bake {

/// Many pictures in one.
struct Atlas {
    Bitmap bitmap;
    /// Where each picture lies. Pictures that are alike share their place.
    std::vector<PixelRect> rects;
};

/// An Error when they need more than the largest texture.
Atlas packAtlas(const std::vector<Bitmap>& pictures);

} // namespace bake
