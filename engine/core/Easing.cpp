/*
 * Turns a linear progress into a curved one and finds curves by name. applyEasing settles the ends
 * first, then picks a formula. The Out forms of the exponential and back curves are their In forms
 * turned by half, and the InOut forms other than sine join two halves through inAndOut. A new
 * curve needs a case in applyEasing and a row in easingNamed's table.
 */
#include "engine/core/Easing.h"

#include <cmath>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

// Makes backIn dip to about -0.1, near t = 0.42, before it rises to 1.
constexpr float kOvershoot = 1.70158f;

float exponentialIn(float t) {
    return std::pow(2.0f, 10 * (t - 1));
}

float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas of one curvature. Each of the first three reaches 1 where the next begins, so
// there is no jump, and the later low points rise from 0.75 to 0.9375 and 0.984375.
float bounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The curve over the first half, its mirror image over the second.
template <class Curve>
float inAndOut(float t, Curve in) {
    // With a squared curve, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875; the
    // halves meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float applyEasing(Easing easing, float t, float parameter) {
    // Some formulas miss their ends: exponentialIn(0) is about 0.001, not 0. Progress out of range
    // is held at the nearer end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    const float rate = parameter > 0 ? parameter : 2;
    const float period = parameter > 0 ? parameter : 0.3f;
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::In:
            return std::pow(t, rate);
        case Easing::Out:
            // The inverse of In, not its mirror image: at rate 2, 0.25 gives 0.5.
            return std::pow(t, 1 / rate);
        case Easing::InOut:
            return inAndOut(t, [rate](float x) { return std::pow(x, rate); });
        case Easing::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Easing::SineOut:
            return std::sin(t * kPi / 2);
        case Easing::SineInOut:
            return (1 - std::cos(t * kPi)) / 2;
        case Easing::ExponentialIn:
            return exponentialIn(t);
        case Easing::ExponentialOut:
            return 1 - exponentialIn(1 - t);
        case Easing::ExponentialInOut:
            return inAndOut(t, exponentialIn);
        case Easing::BackIn:
            return backIn(t, kOvershoot);
        case Easing::BackOut:
            return 1 - backIn(1 - t, kOvershoot);
        case Easing::BackInOut:
            // inAndOut halves the curve and its dip with it; the larger overshoot keeps the dip at
            // about 0.1.
            return inAndOut(t, [](float x) { return backIn(x, kOvershoot * 1.525f); });
        case Easing::ElasticOut:
            // For any period the sine starts at -1, so the curve starts from 0; it then swings
            // around 1 ever more weakly.
            return 1 + std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period);
        case Easing::BounceOut:
            return bounceOut(t);
    }
    return t;
}

std::optional<Easing> easingNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> kNames[] = {{"linear", Easing::Linear},
                                                                     {"in", Easing::In},
                                                                     {"out", Easing::Out},
                                                                     {"inOut", Easing::InOut},
                                                                     {"sineIn", Easing::SineIn},
                                                                     {"sineOut", Easing::SineOut},
                                                                     {"sineInOut", Easing::SineInOut},
                                                                     {"exponentialIn", Easing::ExponentialIn},
                                                                     {"exponentialOut", Easing::ExponentialOut},
                                                                     {"exponentialInOut", Easing::ExponentialInOut},
                                                                     {"backIn", Easing::BackIn},
                                                                     {"backOut", Easing::BackOut},
                                                                     {"backInOut", Easing::BackInOut},
                                                                     {"elasticOut", Easing::ElasticOut},
                                                                     {"bounceOut", Easing::BounceOut}};
    for (const auto& [known, easing] : kNames) {
        if (known == name) return easing;
    }
    return std::nullopt;
}

} // namespace engine
