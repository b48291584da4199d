/*
 * Works out layout values for the running screen from pixels given for several types. The
 * functions feed their lists through a ResValue, whose ResChoice decides which entry is kept and
 * by what scale it becomes design points. The forms with two values are lists of kResPhone and
 * kResTablet.
 */
#include "KRKit/Resolution/ResValue.h"

#include <cfloat>

#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResolutionTable.h"
#include "engine/core/Log.h"

using namespace engine;

namespace korvane {
namespace {

/// How far the height of a type, scaled to the running width, is from the running height.
float heightGap(KRResolutionType type, KRResolutionType running) {
    const Size other = resolutionRow(type).portrait;
    const Size own = resolutionRow(running).portrait;
    // With a running type of 1000, type 0 gives 800 * 768 / 480 = 1280, which is 256 away from
    // 1024.
    return std::abs(other.height * own.width / other.width - own.height);
}

// A tablet's value never replaces one already held, and a held one yields to any phone's. Between
// phones a tie goes to the value offered later.
bool isAtLeastAsNear(KRResolutionType offered, KRResolutionType held, KRResolutionType running) {
    if (offered == kResSmallTablet) return false;
    return held == kResSmallTablet || heightGap(offered, running) - heightGap(held, running) <= FLT_EPSILON;
}

template <class T>
T choose(ResList<T> values, const char* holder, const char* kind) {
    ResValue<T> value;
    for (const auto& [type, pixels] : values) value.set(pixels, type);
    return value.get(holder, kind);
}

} // namespace

bool ResChoice::offer(KRResolutionType type) {
    const KRResolutionType running = KRResolutionHelper::sharedResolutionHelper()->getFitResolutionType();
    const KRResolutionType fitType = KRResolutionHelper::getFitResolutionType(type);
    // Fit types are compared, so a value for type 100 is exact on a screen fitted to type 0: 360
    // pixels become 360 / 1.6 = 225 points. Once one is exact, values for other shapes are
    // refused.
    if (fitType == running) {
        isExact_ = true;
        scale_ = KRResolutionHelper::getFitContentScale(type);
    } else if (!isExact_ && (!hasValue_ || isAtLeastAsNear(fitType, fitType_, running))) {
        // Here the scale is a factor, not a divisor, and comes from the widths alone: a value of
        // 640 for type 2000 becomes 640 * 480 / 1536 = 200 points on a screen fitted to type 0.
        scale_ = resolutionRow(running).portrait.width / resolutionRow(type).portrait.width;
    } else {
        return false;
    }
    hasValue_ = true;
    fitType_ = fitType;
    return true;
}

void ResChoice::warnIfEmpty(const char* holder, const char* kind) const {
    if (!hasValue_) log("WARNING: %s can't find %s for this resolution!", holder, kind);
}

float resNumber(float phone, float tablet) {
    return resNumber({{kResPhone, phone}, {kResTablet, tablet}});
}

float resNumber(ResList<float> values) {
    return choose(values, "KRResNumber", "float");
}

int resInt(float phone, float tablet) {
    return static_cast<int>(resNumber(phone, tablet));
}

int resInt(ResList<float> values) {
    return static_cast<int>(choose(values, "KRResNumber", "int"));
}

Point resPoint(Point phone, Point tablet) {
    return resPoint({{kResPhone, phone}, {kResTablet, tablet}});
}

Point resPoint(ResList<Point> values) {
    return choose(values, "KRResPoint", "point");
}

Size resSize(Size phone, Size tablet) {
    return resSize({{kResPhone, phone}, {kResTablet, tablet}});
}

Size resSize(ResList<Size> values) {
    return choose(values, "KRResSize", "size");
}

Rect resRect(Rect phone, Rect tablet) {
    return resRect({{kResPhone, phone}, {kResTablet, tablet}});
}

Rect resRect(ResList<Rect> values) {
    return choose(values, "KRResRect", "rect");
}

} // namespace korvane
