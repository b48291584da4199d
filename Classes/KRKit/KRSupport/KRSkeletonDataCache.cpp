#include "KRKit/KRSupport/KRSkeletonDataCache.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

String* skeletonFile(SkeletonType type, const std::string& name) {
    switch (type) {
        case SkeletonType::FlyDragon:
            return String::create("SpineAnimation/FlyDragon/" + name);
        case SkeletonType::Role:
            return String::create("SpineAnimation/Role/" + name);
    }
    return nullptr;
}

} // namespace

KRSkeletonDataCache* KRSkeletonDataCache::sharedInstance() {
    static auto* cache = new KRSkeletonDataCache;
    return cache;
}

String* KRSkeletonDataCache::getSkeletonAtlasFilePath(SkeletonType type) {
    return skeletonFile(type, "skeleton.atlas");
}

String* KRSkeletonDataCache::getSkeletonJsonFilePath(SkeletonType type) {
    return skeletonFile(type, "skeleton.json");
}

RigData* KRSkeletonDataCache::getSkeletonDataWithType(SkeletonType type, float scale) {
    if (RigData* known = skeletons_.get(type)) return known;
    const String* json = getSkeletonJsonFilePath(type);
    if (!json) {
        log("KRSkeletonDataCache: there is no skeleton of type %d", static_cast<int>(type));
        return nullptr;
    }
    skeletons_.set(type, RigData::loadSkeleton(json->str(), getSkeletonAtlasFilePath(type)->str(), scale));
    return skeletons_.get(type);
}
