/*
 * Matches the view's frame to one of the supported resolution types and keeps that type with its
 * design type and content scale. An exact size wins; otherwise typesOfNearestShape narrows the
 * list by aspect ratio, and suitsBetter picks among the rest. This happens on construction and
 * when the supported list is replaced, so after a mere change of the frame fitResolution has to be
 * called.
 */
#include "KRKit/Resolution/KRResolutionHelper.h"

#include "KRKit/Resolution/ResolutionTable.h"
#include "engine/scene/View.h"

using namespace engine;

namespace korvane {
namespace {

/// Ratios of width to height that are closer than this count as one shape.
constexpr float kSameShape = 0.0012f;

float aspectOf(Size size) {
    return size.width / size.height;
}

bool sharesASide(Size first, Size second) {
    return static_cast<int>(first.width) == static_cast<int>(second.width) ||
           static_cast<int>(first.height) == static_cast<int>(second.height);
}

/// Decides between two types of one shape.
bool suitsBetter(KRResolutionType candidate, KRResolutionType chosen, Size frame) {
    const Size candidatePortrait = resolutionRow(candidate).portrait;
    const Size chosenPortrait = resolutionRow(chosen).portrait;
    if (candidatePortrait.width == chosenPortrait.width) {
        // Short side over long side, because the portrait measures are compared here however the
        // screen is turned.
        const float aspect = std::min(frame.width, frame.height) / std::max(frame.width, frame.height);
        return std::abs(aspectOf(candidatePortrait) - aspect) < std::abs(aspectOf(chosenPortrait) - aspect);
    }

    const Size candidateSize = KRResolution::getSizeFromType(candidate);
    const Size chosenSize = KRResolution::getSizeFromType(chosen);
    // The candidate is asked first, so when both types share a side with the frame, the later one
    // in the list wins.
    if (sharesASide(frame, candidateSize)) return true;
    if (sharesASide(frame, chosenSize)) return false;
    // The narrower type is taken only if the frame is no wider than it. A 600 x 1000 frame between
    // 480 x 800 and 768 x 1280 gets the latter, in whichever order the two come.
    return chosenSize.width < candidateSize.width ? frame.width > chosenSize.width : frame.width < candidateSize.width;
}

} // namespace

KRResolutionHelper* KRResolutionHelper::sharedResolutionHelper() {
    static auto* helper = new KRResolutionHelper;
    return helper;
}

KRResolutionHelper::KRResolutionHelper() {
    for (const ResolutionRow& row : kResolutionTable) {
        // By the table this leaves out the tablets and types 8 and 108, until
        // setSupportResolutions brings them in.
        if (row.isSupportedByDefault) supported_.push_back(makeOwned<KRResolution>(row.type));
    }
    fitResolution();
}

bool KRResolutionHelper::isLandscapeOrientation() {
    const Size frame = View::shared().getFrameSize();
    return frame.width > frame.height;
}

KRResolutionType KRResolutionHelper::getFitResolutionType(KRResolutionType type) {
    return resolutionRow(type).fitType;
}

float KRResolutionHelper::getFitContentScale(KRResolutionType type) {
    const ResolutionRow& row = resolutionRow(type);
    // Pixels of the type for one design point: type 100 gives 768 / 480 = 1.6, type 2000 gives
    // 1536 / 768 = 2.
    return row.portrait.width / resolutionRow(row.fitType).portrait.width;
}

void KRResolutionHelper::setSupportResolutions(Vector<KRResolution> resolutions) {
    supported_ = std::move(resolutions);
    fitResolution();
}

bool KRResolutionHelper::isSupportResolutionType(KRResolutionType type) const {
    return std::ranges::any_of(supported_, [type](const auto& each) { return each->getResolutionType() == type; });
}

bool KRResolutionHelper::isSupportResolution(const KRResolution* resolution) const {
    return resolution && isSupportResolutionType(resolution->getResolutionType());
}

void KRResolutionHelper::fitResolution() {
    const Size frame = View::shared().getFrameSize();
    // The height is a divisor in aspectOf, and candidates.front() needs at least one supported
    // type.
    if (supported_.empty() || frame.height <= 0) return;

    for (const auto& resolution : supported_) {
        if (resolution->getResolutionSize() == frame) {
            fitResolution(resolution->getResolutionType());
            return;
        }
    }

    const std::vector<KRResolutionType> candidates = typesOfNearestShape(frame);
    KRResolutionType chosen = candidates.front();
    for (const KRResolutionType candidate : candidates) {
        if (suitsBetter(candidate, chosen, frame)) chosen = candidate;
    }
    fitResolution(chosen);
}

// Stores the type without asking whether it is supported.
float KRResolutionHelper::fitResolution(KRResolutionType type) {
    type_ = type;
    fitType_ = getFitResolutionType(type);
    contentScale_ = getFitContentScale(type);
    return contentScale_;
}

std::vector<KRResolutionType> KRResolutionHelper::typesOfNearestShape(Size frame) const {
    std::vector<KRResolutionType> types;
    float best = 0;
    for (const auto& resolution : supported_) {
        const float distance = std::abs(aspectOf(frame) - aspectOf(resolution->getResolutionSize()));
        // This test must come before the one for a smaller distance. For a 720 x 1280 frame type
        // 101 is slightly nearer than type 1 and would otherwise drop it; here both stay, and the
        // size decides.
        if (!types.empty() && std::abs(best - distance) < kSameShape) {
            types.push_back(resolution->getResolutionType());
        } else if (types.empty() || distance < best) {
            types = {resolution->getResolutionType()};
            best = distance;
        }
    }
    return types;
}

} // namespace korvane
