#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Board/Rules/BubbleModel.h"
#include "tools/levels/Level.h"

/// What the campaign brings in one level at a time: the special kinds, covers and faces.
enum class Feature {
    Bomb,
    Stone,
    LightBomb,
    Hollow,
    Fog,
    ThreeMore,
    Ice,
    Wood,
    RandomColor,
    Thorn,
    Ring,
    Padlock,
    Cloud,
    Flyer,
    Face,
    Rocket,
    Quimbs,
    OneMoreOrFewer,
    Copy,
    LayeredIce,
    Paint,
    BlackHole,
    Gift,
    DoubleColor,
};

struct FeatureInfo {
    Feature feature;
    std::string_view name;
    /// The level that introduces it; none comes earlier.
    int firstLevel;
};

inline constexpr std::array<FeatureInfo, 24> kFeatures = {{
    {Feature::Bomb, "bomb", 5},
    {Feature::Stone, "stone", 12},
    {Feature::LightBomb, "light bomb", 16},
    {Feature::Hollow, "hollow", 18},
    {Feature::Fog, "fog", 21},
    {Feature::ThreeMore, "three more shots", 31},
    {Feature::Ice, "ice", 41},
    {Feature::Wood, "wood", 51},
    {Feature::RandomColor, "random colour", 61},
    {Feature::Thorn, "thorn", 71},
    {Feature::Ring, "ring", 81},
    {Feature::Padlock, "padlock", 91},
    {Feature::Cloud, "cloud", 101},
    {Feature::Flyer, "flyer", 116},
    {Feature::Face, "open-close face", 131},
    {Feature::Rocket, "rocket", 146},
    {Feature::Quimbs, "Quimbs", 161},
    {Feature::OneMoreOrFewer, "one more, one fewer", 176},
    {Feature::Copy, "copy", 191},
    {Feature::LayeredIce, "layered ice", 206},
    {Feature::Paint, "paint", 221},
    {Feature::BlackHole, "black hole", 236},
    {Feature::Gift, "gift", 266},
    {Feature::DoubleColor, "double colour", 296},
}};

inline constexpr int kMostLines = 85;

/// Designed by hand, and never written by the generator: the first twenty and every level that introduces a feature.
constexpr bool isHandMade(int level) {
    if (level <= 20) return true;
    for (const FeatureInfo& info : kFeatures) {
        if (info.firstLevel == level) return true;
    }
    return false;
}

/// Whether the cell shows the feature; a cell may show two, such as a frozen padlock.
bool shows(const LevelCell& cell, Feature feature);
