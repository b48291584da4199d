#pragma once

#include "engine/core/Geometry.h"

/// The places of the shooter, in the order of shooting. Only the super shooter has a queue place.
enum class ShooterPlace { Ready, Wait, Queue };

inline constexpr int kShooterPlaceCount = 3;

engine::Point positionOf(ShooterPlace place);
/// Of a bubble in that place.
float scaleOf(ShooterPlace place);
