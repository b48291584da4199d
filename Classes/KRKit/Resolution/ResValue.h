#pragma once

#include <initializer_list>

#include "KRKit/Resolution/KRResolution.h"

namespace korvane {

/// Chooses, among values given for several resolution types, the one that suits the running screen: the last one
/// given for the screen's own shape, else the one for the nearest shape. A tablet's value is the last resort.
class ResChoice {
public:
    /// Whether a value for `type` replaces the one chosen so far.
    bool offer(KRResolutionType type);
    bool hasValue() const { return hasValue_; }
    /// Logs the holder's warning when nothing was offered.
    void warnIfEmpty(const char* holder, const char* kind) const;

    /// From pixels of the type chosen last to design points.
    template <class T>
    T toPoints(T pixels) const {
        return isExact_ ? pixels / scale_ : pixels * scale_;
    }

private:
    bool hasValue_ = false;
    bool isExact_ = false;
    KRResolutionType fitType_ = kResSmallPhone;
    float scale_ = 1;
};

/// The value for the running screen, worked out as the values for the types come in.
template <class T>
class ResValue {
public:
    template <class Pixels>
    void set(Pixels pixels, KRResolutionType type) {
        if (choice_.offer(type)) value_ = choice_.toPoints(pixels);
    }
    void setUnscaled(T value, KRResolutionType type) {
        if (choice_.offer(type)) value_ = std::move(value);
    }

    /// The names are those of the warning, when no value was given.
    const T& get(const char* holder, const char* kind) const {
        choice_.warnIfEmpty(holder, kind);
        return value_;
    }

private:
    ResChoice choice_;
    T value_{};
};

/// Pixels on a screen of one resolution type.
template <class T>
struct ResEntry {
    KRResolutionType type;
    T pixels;
};

template <class T>
using ResList = std::initializer_list<ResEntry<T>>;

// Layout values in design points for the running screen, from pixels of a 768 x 1280 phone and a 1536 x 2048 tablet,
// or from a list of types. They give what a holder would, and allocate nothing.
//     resPoint({360, 110}, {623, 195})
//     resNumber({{100, 40}, {103, 90}, {2000, 64}})

float resNumber(float phone, float tablet);
float resNumber(ResList<float> values);
/// Truncated, as KRResNumber::intValue is.
int resInt(float phone, float tablet);
int resInt(ResList<float> values);
engine::Point resPoint(engine::Point phone, engine::Point tablet);
engine::Point resPoint(ResList<engine::Point> values);
engine::Size resSize(engine::Size phone, engine::Size tablet);
engine::Size resSize(ResList<engine::Size> values);
engine::Rect resRect(engine::Rect phone, engine::Rect tablet);
engine::Rect resRect(ResList<engine::Rect> values);

} // namespace korvane
