#pragma once

#include <string>
#include <vector>

#include "tools/bake/package/Jobs.h"
#include "tools/bake/preview/ContactSheet.h"

namespace bake {

/// For each animation whose name matches the shell pattern, evenly spaced poses side by side. A cross marks the origin.
std::vector<Exhibit> drawPoseStrips(const Content& content, const CheckedRig& rig, const std::string& pattern,
                                    double zoom, const std::string& background);

} // namespace bake
