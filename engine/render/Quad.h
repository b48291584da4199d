#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class ShaderProgram;
class Texture;

/// The factors of the blend equation, with GL's numbers, as particle files hold them.
struct Blend {
    static constexpr unsigned kZero = 0;
    static constexpr unsigned kOne = 1;
    static constexpr unsigned kSourceAlpha = 0x302;
    static constexpr unsigned kOneMinusSourceAlpha = 0x303;

    unsigned source = kOne;
    unsigned destination = kOneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// For premultiplied colours, which all textures and vertices have.
inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{Blend::kOne, Blend::kOne};

/// What quads are drawn with. Neighbours of one material share a draw call.
struct Material {
    /// Null draws the vertex colours alone.
    Texture* texture = nullptr;
    Blend blend;
    /// Null is the standard program.
    ShaderProgram* program = nullptr;
};

struct Vertex {
    Point position;
    /// From (0, 0) at the texture's top left corner to (1, 1).
    Point texCoord;
    /// Premultiplied.
    Color4 color;
};

struct Quad {
    /// An upright quad that shows the part `texCoords` of a texture.
    static constexpr Quad of(const Rect& area, const Rect& texCoords, Color4 color) {
        return {{{area.minX(), area.minY()}, {texCoords.minX(), texCoords.maxY()}, color},
                {{area.maxX(), area.minY()}, {texCoords.maxX(), texCoords.maxY()}, color},
                {{area.minX(), area.maxY()}, {texCoords.minX(), texCoords.minY()}, color},
                {{area.maxX(), area.maxY()}, {texCoords.maxX(), texCoords.minY()}, color}};
    }

    Vertex bottomLeft, bottomRight, topLeft, topRight;
};

/// The vertex colour for a tint and an opacity.
constexpr Color4 premultiplied(Color3 tint, std::uint8_t opacity) {
    return {multiplyChannels(tint.r, opacity), multiplyChannels(tint.g, opacity), multiplyChannels(tint.b, opacity),
            opacity};
}

} // namespace engine
