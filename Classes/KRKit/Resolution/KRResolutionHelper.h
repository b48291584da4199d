#pragma once

#include "KRKit/Resolution/KRResolution.h"
#include "engine/core/Containers.h"

namespace korvane {

/// Fits the screen to the nearest supported resolution type, which decides the design size and the content scale.
class KRResolutionHelper : public engine::Object {
public:
    /// The first call fits the screen, so it must come after the view knows its frame size.
    static KRResolutionHelper* sharedResolutionHelper();
    KRResolutionHelper();

    static bool isLandscapeOrientation();
    static KRResolutionType getFitResolutionType(KRResolutionType type);
    static float getFitContentScale(KRResolutionType type);

    const engine::Vector<KRResolution>& getSupportResolutions() const { return supported_; }
    /// Fits the screen again.
    void setSupportResolutions(engine::Vector<KRResolution> resolutions);
    bool isSupportResolutionType(KRResolutionType type) const;
    bool isSupportResolution(const KRResolution* resolution) const;

    /// The supported type that the screen was fitted to.
    KRResolutionType getResolutionType() const { return type_; }
    /// The type of the same shape whose size is the design size.
    KRResolutionType getFitResolutionType() const { return fitType_; }
    float getFitContentScale() const { return contentScale_; }
    engine::Size getDesignResolution() const { return KRResolution::getSizeFromType(fitType_); }

    /// Chooses a supported type for the view's frame; without a frame or a supported type nothing changes.
    void fitResolution();
    /// Returns the content scale.
    float fitResolution(KRResolutionType type);

private:
    std::vector<KRResolutionType> typesOfNearestShape(engine::Size frame) const;

    KRResolutionType type_ = kResSmallPhone;
    KRResolutionType fitType_ = kResSmallPhone;
    float contentScale_ = 1;
    engine::Vector<KRResolution> supported_;
};

} // namespace korvane
