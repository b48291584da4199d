/*
 * Turns a level's entry into a position on the whole map: the point of the running layout is read,
 * then raised by the heights of the pages below its own.
 */
#include "Foundation/Config/LevelPointCfg.h"

#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Util/KRDictionaryUtil.h"

using namespace korvane;

LevelPointCfg::LevelPointCfg(const engine::Dictionary* entry) {
    // An index of 0 keeps the default page 1.
    if (const int page = KRDictionaryUtil::tryToGetIntValue(entry, "pageIndex")) page_ = page;

    const auto* point = KRDictionaryUtil::tryToGetDictionaryValue(entry, getLevelPlistPath());
    const int x = KRDictionaryUtil::tryToGetIntValue(point, "x");
    const int y = KRDictionaryUtil::tryToGetIntValue(point, "y");
    // Page 1 adds nothing; on page 3 a phone point with y 200 ends at 200 + 2 * 1280 = 2760.
    const double pagesBelow = page_ - 1.0;
    position_ = resPoint({x, y + pagesBelow * kPhonePageHeight}, {x, y + pagesBelow * kTabletPageHeight});
}

const char* LevelPointCfg::getLevelPlistPath() {
    const bool isTablet = KRResolutionHelper::sharedResolutionHelper()->getFitResolutionType() == kResSmallTablet;
    return isTablet ? "point_1536" : "point_800";
}
