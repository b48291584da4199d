#pragma once

#include <string>
#include <vector>

#include "tools/bake/picture/Bitmap.h"
#include "tools/bake/source/Content.h"

// Pictures for the artist's eye, drawn straight from the sources.

namespace bake {

struct PreviewOptions {
    double zoom = 1;
    /// A palette name or a colour; "none" leaves a single drawing transparent.
    std::string background = "#7c8ca6";
    /// Where the drawings of a line are looked up, from the content's root.
    std::string folder;
    /// Only pictures without a language and those of this one; empty for all.
    std::string language;
    /// A shell pattern.
    std::string animations = "*";
};

/// A contact sheet of all frames, textures, fonts and animations whose own name, block or manifest matches a shell
/// pattern.
Bitmap showMatches(const Content& content, const std::vector<std::string>& patterns, const PreviewOptions& options);

/// Each line is a picture as a manifest gives it after the name. Several make a contact sheet.
Bitmap drawLines(const Content& content, const std::vector<std::string>& lines, const PreviewOptions& options);

} // namespace bake
