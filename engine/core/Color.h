#pragma once

#include <cstdint>

namespace engine {

/// A tint: white leaves a picture as it is.
struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color3&) const = default;
};

/// Alpha is straight, not premultiplied.
struct Color4 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color4&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color4F&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kGray{128, 128, 128};
inline constexpr Color3 kBlack{0, 0, 0};

/// The product of two channels, each standing for 0 to 1.
constexpr std::uint8_t multiplyChannels(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

constexpr Color3 operator*(Color3 first, Color3 second) {
    return {multiplyChannels(first.r, second.r), multiplyChannels(first.g, second.g),
            multiplyChannels(first.b, second.b)};
}

} // namespace engine
