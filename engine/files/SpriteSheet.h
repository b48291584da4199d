#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Where one picture lies in a texture, in nominal pixels with y down.
struct FrameLayout {
    /// The picture without its transparent margin.
    Rect rect;
    /// How much margin was cut off at the left and at the top.
    Point trim;
    /// The size with the margin: what layouts see.
    Size size;

    bool operator==(const FrameLayout&) const = default;
};

/// The property list (".plist") that names the pictures of one texture: "texture" is the texture's file, and "frames"
/// holds for each name the eight numbers of its FrameLayout.
struct SpriteSheet {
    struct Frame {
        std::string name;
        FrameLayout layout;
    };

    /// Nothing, and a log line with `name`, when the list is damaged.
    static std::optional<SpriteSheet> parse(std::string_view xml, std::string_view name);
    /// Any thread may call it.
    std::string serialize() const;

    /// Relative to the sheet's own folder.
    std::string texture;
    std::vector<Frame> frames;
};

} // namespace engine
