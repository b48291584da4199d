/*
 * Keeps where each shooter place lies, on phone and tablet, and how large its bubble is.
 */
#include "Board/Shooter/ShooterPlace.h"

#include "Foundation/GameCodes.h"
#include "KRKit/Resolution/ResValue.h"

namespace {

// Rows follow the order of ShooterPlace, whose number is the index.
constexpr struct {
    engine::Point phone;
    engine::Point tablet;
    float scale;
} kPlaces[kShooterPlaceCount] = {
    {{384, 360}, {768, 563}, 1},
    {{435, 242}, {857, 354}, 0.86206895f},
    {{325, 265}, {660, 404}, 0.6896552f},
};

} // namespace

engine::Point positionOf(ShooterPlace place) {
    return korvane::resPoint(kPlaces[toInt(place)].phone, kPlaces[toInt(place)].tablet);
}

float scaleOf(ShooterPlace place) {
    return kPlaces[toInt(place)].scale;
}
