#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"

namespace engine {

/// How one part stands at one moment, relative to its parent. Lengths are pixels of the art.
struct PartPose {
    static constexpr float kNoImage = -1;

    float x = 0, y = 0;
    float turn = 0;
    float scaleX = 1, scaleY = 1;
    float alpha = 1;
    float red = 1, green = 1, blue = 1;
    /// An index into Rig::images. It is a float so that one kind of track serves every value.
    float image = kNoImage;
    bool visible = true;
};

/// One pose for each part of a rig.
using Pose = std::vector<PartPose>;

/// A tree of parts and the animations that move them: the contents of an armature or skeleton file.
/// docs/animation.md describes the file; RigPose.h turns a moment of an animation into pictures to draw.
struct Rig {
    /// The art is drawn for a screen with this many pixels to the design point.
    static constexpr float kPixelsPerPoint = 1.6f;

    struct Part {
        std::string name;
        /// Always an earlier part; -1 at the top.
        int parent = -1;
        /// What sets a mirrored twin or a turned copy apart from the first.
        Affine copyPlacement;
        Point pivot = kAnchorCenter;
        int z = 0;
        bool additive = false;
        PartPose rest;
    };

    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way into this key; without one the value jumps on arrival.
        std::optional<Easing> easing;
    };

    /// The course of one value of one part.
    struct Track {
        int part = 0;
        float PartPose::*value = nullptr;
        float delay = 0;
        bool repeats = false;
        /// Never empty, and in order of time.
        std::vector<Key> keys;
    };

    struct Animation {
        std::string name;
        float length = 0;
        bool loops = false;
        /// For each part.
        std::vector<bool> visible;
        std::vector<Track> tracks;
    };

    std::string name;
    /// File names within the package.
    std::vector<std::string> sheets;
    /// The names of all frames that it can show.
    std::vector<std::string> images;
    std::vector<Part> parts;
    /// Indices of the parts, from back to front.
    std::vector<int> drawOrder;
    std::vector<Animation> animations;

    /// Null when there is none.
    const Animation* findAnimation(std::string_view animationName) const;
};

/// `fileName` is the file's name within the package, from which the default name and sheet follow.
/// A malformed text gives nothing, and the reason in `fault`.
std::optional<Rig> parseRig(std::string_view json, std::string_view fileName, std::string& fault);

/// A missing or malformed file gives nothing and one log line.
std::optional<Rig> readRig(std::string_view fileName);

} // namespace engine
