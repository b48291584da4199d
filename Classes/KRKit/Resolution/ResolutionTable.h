#pragma once

#include "KRKit/Resolution/KRResolution.h"

namespace korvane {

struct ResolutionRow {
    KRResolutionType type;
    engine::Size portrait;
    /// The type whose size is the design size on this screen.
    KRResolutionType fitType;
    bool isSupportedByDefault = true;
};

inline constexpr ResolutionRow kResolutionTable[] = {
    {0, {480, 800}, 0},
    {1, {480, 854}, 1},
    {2, {480, 720}, 2},
    {3, {480, 960}, 3},
    {5, {480, 768}, 5},
    {6, {480, 819}, 6},
    {7, {480, 871}, 7},
    {8, {480, 1039}, 8, false},
    {9, {480, 987}, 9},
    {10, {480, 739}, 10},
    {11, {480, 781}, 11},
    {100, {768, 1280}, 0},
    {101, {768, 1366}, 1},
    {102, {768, 1152}, 2},
    {103, {768, 1536}, 3},
    {105, {768, 1229}, 5},
    {106, {768, 1310}, 6},
    {107, {768, 1394}, 7},
    {108, {768, 1663}, 8, false},
    {109, {768, 1579}, 9},
    {110, {768, 1183}, 10},
    {111, {768, 1249}, 11},
    {1000, {768, 1024}, 1000, false},
    {2000, {1536, 2048}, 1000, false},
};

/// The first row stands in for a number that is no type.
constexpr const ResolutionRow& resolutionRow(KRResolutionType type) {
    for (const ResolutionRow& row : kResolutionTable) {
        if (row.type == type) return row;
    }
    return kResolutionTable[0];
}

} // namespace korvane
