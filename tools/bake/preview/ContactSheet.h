#pragma once

#include <string>
#include <vector>

#include "tools/bake/picture/Bitmap.h"

namespace bake {

struct Exhibit {
    std::string label;
    Bitmap bitmap;
};

/// The exhibits in rows, each above its label and on a patch that shows its size. `background` is "#rrggbb".
Bitmap drawContactSheet(const std::vector<Exhibit>& exhibits, const std::string& background);

} // namespace bake
