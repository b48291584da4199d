#pragma once

#include <string>
#include <vector>

#include "tools/bake/source/Scope.h"

namespace bake {

/// One drawing of a picture, with its parameters.
struct PictureLayer {
    std::string drawing;
    Params params;
};

/// One variant of an indented line: a frame or a whole texture.
struct PictureRecipe {
    std::string name;
    std::string place;
    /// Where its drawings are looked up, from the content's root.
    std::string folder;
    std::vector<PictureLayer> layers;
};

enum class BlockKind { Sheet, Textures, Font, Armature, Skeleton, Particles };

/// One variant of a block of a manifest.
struct Block {
    BlockKind kind;
    /// The word after the kind: the output, or for textures where they go.
    std::string name;
    std::string place;
    std::string folder;
    /// Of animations and particles, from `folder`.
    std::string sourceFile;
    Params params;
    std::vector<PictureRecipe> pictures;
};

/// Reads "DRAWING key=value... + DRAWING key=value...". Every layer also gets the parameters of the scope.
std::vector<PictureLayer> parseLayers(std::span<const std::string> words, const Scope& scope);

/// Reads the manifest at `path`, whose folder within the content is `folder`, and expands all its variants.
std::vector<Block> readManifest(const std::string& path, const std::string& folder, const Functions& functions,
                                const Params& lists);

} // namespace bake
