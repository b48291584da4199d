#pragma once

#include "engine/animation/RigData.h"
#include "engine/core/Values.h"

enum class SkeletonType { FlyDragon = 1, Role = 2 };

/// Reads each skeleton once and hands the same data to every node that shows it.
///     Skeleton::create(KRSkeletonDataCache::sharedInstance()->getSkeletonDataWithType(type, scale))
class KRSkeletonDataCache {
public:
    static KRSkeletonDataCache* sharedInstance();

    /// Null for an unknown type.
    static engine::String* getSkeletonAtlasFilePath(SkeletonType type);
    static engine::String* getSkeletonJsonFilePath(SkeletonType type);

    /// The scale, in points for each pixel of the art, counts only when the type is first loaded.
    /// Null, with a log line, for an unknown type or an unreadable file.
    engine::RigData* getSkeletonDataWithType(SkeletonType type, float scale);
    /// Live skeletons keep their data.
    void clearCache(SkeletonType type) { skeletons_.erase(type); }
    const engine::Map<SkeletonType, engine::RigData>& getSkeletonDictionary() const { return skeletons_; }

private:
    engine::Map<SkeletonType, engine::RigData> skeletons_;
};
