#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace korvane {

/// A screen shape. 0 to 11 are phones 480 pixels wide, 100 to 111 the same shapes 768 wide (there is no 4 or 104),
/// and 1000 and 2000 tablets. Any other number is measured as 480 x 800.
using KRResolutionType = int;

/// 480 x 800.
inline constexpr KRResolutionType kResSmallPhone = 0;
/// 480 x 854.
inline constexpr KRResolutionType kResTallSmallPhone = 1;
/// 768 x 1280, in which the phone layouts are written.
inline constexpr KRResolutionType kResPhone = 100;
/// 768 x 1024.
inline constexpr KRResolutionType kResSmallTablet = 1000;
/// 1536 x 2048, in which the tablet layouts are written.
inline constexpr KRResolutionType kResTablet = 2000;

/// A resolution type and its measures in pixels.
class KRResolution : public engine::Object {
public:
    static KRResolution* create(KRResolutionType type) { return engine::make<KRResolution>(type); }
    explicit KRResolution(KRResolutionType type) : type_(type) {}

    static float getPortraitWidthFromType(KRResolutionType type);
    static float getPortraitHeightFromType(KRResolutionType type);
    /// Turned as the screen is.
    static engine::Size getSizeFromType(KRResolutionType type);
    static std::string getResolutionDescription(KRResolutionType type);
    /// The package's picture folders for the type, best first.
    static std::vector<std::string> getResourceFolders(KRResolutionType type);

    KRResolutionType getResolutionType() const { return type_; }
    void setResolutionType(KRResolutionType type) { type_ = type; }

    engine::Size getResolutionSize() const { return getSizeFromType(type_); }
    float getResolutionWidth() const { return getResolutionSize().width; }
    float getResolutionHeight() const { return getResolutionSize().height; }

private:
    KRResolutionType type_;
};

} // namespace korvane
