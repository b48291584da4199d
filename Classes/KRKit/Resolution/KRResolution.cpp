/*
 * Answers questions about a resolution type from its row in the resolution table. The measures are
 * held in portrait; getSizeFromType alone swaps them, asking the helper at each call how the
 * screen is turned.
 */
#include "KRKit/Resolution/KRResolution.h"

#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResolutionTable.h"
#include "engine/core/Log.h"

namespace korvane {

float KRResolution::getPortraitWidthFromType(KRResolutionType type) {
    return resolutionRow(type).portrait.width;
}

float KRResolution::getPortraitHeightFromType(KRResolutionType type) {
    return resolutionRow(type).portrait.height;
}

engine::Size KRResolution::getSizeFromType(KRResolutionType type) {
    const engine::Size portrait = resolutionRow(type).portrait;
    return KRResolutionHelper::isLandscapeOrientation() ? engine::Size{portrait.height, portrait.width} : portrait;
}

std::string KRResolution::getResolutionDescription(KRResolutionType type) {
    if (type == kResSmallTablet) return "iPad";
    if (type == kResTablet) return "iPadHD";
    return engine::format("%.0fx%.0f", getPortraitWidthFromType(type), getPortraitHeightFromType(type));
}

std::vector<std::string> KRResolution::getResourceFolders(KRResolutionType type) {
    // For an unknown number the table gives its first row, whose type then differs from the
    // number. Such a type has no folders, although its measures are those of 480 x 800.
    if (resolutionRow(type).type != type) return {};
    if (type == kResTablet) return {"1536x2048", "768x1024"};
    if (type == kResSmallTablet) return {"768x1024"};
    if (type >= kResPhone) return {"768x1280", "480x800"};
    return {"480x800"};
}

} // namespace korvane
