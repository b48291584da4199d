/*
 * Looks up colours and computes shades of them. mix, darken and brighten pass their input through
 * resolve, work on three channels from 0 to 255 and write them back with toHex. Their results are
 * therefore valid input for one another.
 */
#include "tools/bake/source/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "tools/bake/Error.h"

namespace bake {
namespace {

using Channels = std::array<double, 3>;

// Needs the seven-character form that resolve returns: #ff8000 gives 255, 128 and 0.
Channels toChannels(const std::string& hex) {
    Channels channels;
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i] = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16);
    return channels;
}

std::string toHex(const Channels& channels) {
    std::string hex = "#";
    for (const double channel : channels) hex += engine::format("%02lx", std::lround(std::clamp(channel, 0.0, 255.0)));
    return hex;
}

} // namespace

std::string Palette::resolve(std::string_view color) const {
    if (const auto found = colors_.find(color); found != colors_.end()) return found->second;
    if (color.starts_with('#') && color.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos) {
        if (color.size() == 7) return std::string(color);
        // Doubles each digit: #f80 becomes #ff8800.
        if (color.size() == 4) return {'#', color[1], color[1], color[2], color[2], color[3], color[3]};
    }
    throw Error("no colour '" + std::string(color) + "' in the palette");
}

std::string Palette::mix(std::string_view from, std::string_view to, double amount) const {
    Channels channels = toChannels(resolve(from));
    const Channels target = toChannels(resolve(to));
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i] = std::lerp(channels[i], target[i], amount);
    return toHex(channels);
}

std::string Palette::darken(std::string_view color, double amount) const {
    Channels channels = toChannels(resolve(color));
    // At least 1, so that black does not divide by 0.
    const double strongest = std::max(1.0, std::ranges::max(channels));
    const double left = std::clamp(1 - amount, 0.0, 1.0);
    // With an amount of 0.5, #ff8000 becomes #9d2c00: red, the strongest channel, keeps about 62%
    // and green about 34%.
    for (double& channel : channels) channel *= std::pow(left, 0.7) * std::pow(channel / strongest, 1.7 * (1 - left));
    return toHex(channels);
}

std::string Palette::brighten(std::string_view color, double amount) const {
    Channels channels = toChannels(resolve(color));
    // An amount of 0 changes nothing, and a full channel stays full. At 0.5 a channel of 51
    // becomes 255 * (1 - 0.8^2 * 0.9), about 108.
    for (double& channel : channels)
        channel = 255 * (1 - std::pow(1 - channel / 255, 1 + 2 * amount) * (1 - amount / 5));
    return toHex(channels);
}

} // namespace bake
