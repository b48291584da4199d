#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a motion gathers and loses speed. In, Out and InOut are power curves with a rate.
enum class Easing {
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
};

/// Bends a progress from 0 to 1; both ends stay exactly where they are. `parameter` is the rate of the power curves
/// (default 2) or the period of the elastic one (default 0.3); 0 asks for the default.
float applyEasing(Easing easing, float progress, float parameter = 0);

/// From names such as "linear", "in", "sineOut" or "backInOut".
std::optional<Easing> easingNamed(std::string_view name);

} // namespace engine
