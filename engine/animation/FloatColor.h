#pragma once

#include <cstdint>

#include "engine/render/Quad.h"

namespace engine {

/// The vertex colour for an animated colour under a node's tint and opacity. Channels are kept within 0 and 1.
inline Color4 premultiplied(Color4F color, Color3 tint, std::uint8_t opacity) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel >= 1 ? 255 : channel > 0 ? channel * 255 + 0.5f : 0);
    };
    return premultiplied(Color3{byte(color.r), byte(color.g), byte(color.b)} * tint,
                         multiplyChannels(byte(color.a), opacity));
}

} // namespace engine
