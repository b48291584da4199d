#pragma once

#include <string>
#include <vector>

#include "tools/bake/picture/Bitmap.h"
#include "tools/bake/picture/Lettering.h"
#include "tools/bake/source/Content.h"

namespace bake {

Bitmap renderFigure(const Figure& figure, double zoom = 1);

Bitmap renderPicture(const Content& content, const PictureRecipe& recipe, double zoom = 1);
std::vector<Bitmap> renderPictures(const Content& content, const std::vector<PictureRecipe>& recipes, double zoom = 1);

/// A text that changes whenever the picture would, and is far quicker to get.
std::string describePicture(const Content& content, const PictureRecipe& recipe);

} // namespace bake
