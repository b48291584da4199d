#pragma once

#include <vector>

#include "engine/files/Rig.h"
#include "tools/bake/package/Job.h"
#include "tools/bake/source/Content.h"

// The jobs keep references into the content that they are made from.

namespace bake {

/// Every job of the package. Two that make the same file are an Error.
std::vector<Job> planJobs(const Content& content);

Job sheetJob(const Content& content, const Block& sheet);
Job textureJob(const Content& content, const Block& textures, const PictureRecipe& picture);
Job fontJob(const Content& content, const Block& font);
Job rigJob(const Content& content, const Block& rig);
Job particlesJob(const Content& content, const Block& particles);
std::vector<Job> textListJobs(const Content& content);

/// The name of a sheet's list of frames within a resolution's folder.
std::string sheetFileOf(const Block& sheet);

/// An armature or skeleton as the engine reads it, and how to draw each of its images.
struct CheckedRig {
    std::string json;
    engine::Rig rig;
    std::vector<PictureRecipe> images;
};

/// An Error when the engine rejects it, or a sheet or frame that it names is not baked.
CheckedRig checkRig(const Content& content, const Block& rig);

} // namespace bake
