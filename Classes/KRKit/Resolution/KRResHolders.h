#pragma once

#include <string>

#include "KRKit/Resolution/ResValue.h"
#include "engine/core/Values.h"

// Objects that collect one value for each resolution type and keep the one for the running screen (see ResChoice).
// A layout that has all its values at hand uses resPoint and its siblings instead.

namespace korvane {

/// What the five holders share.
template <class Holder, class T>
class KRResHolder : public engine::Object {
public:
    static Holder* create() { return engine::make<Holder>(); }
    /// Forgets the values given so far.
    void clear() { value_ = {}; }

protected:
    ResValue<T> value_;
};

/// Numbers are scaled, ints as floats; booleans are not.
class KRResNumber : public KRResHolder<KRResNumber, double> {
public:
    using KRResHolder::create;
    /// The values are for a 480 x 800 phone and a 768 x 1024 tablet.
    template <engine::Arithmetic T>
    static KRResNumber* create(T smallPhone, T smallTablet) {
        KRResNumber* number = create();
        number->setNumber(smallPhone, kResSmallPhone);
        number->setNumber(smallTablet, kResSmallTablet);
        return number;
    }

    void setNumber(int value, KRResolutionType type) { value_.set(static_cast<float>(value), type); }
    void setNumber(float value, KRResolutionType type) { value_.set(value, type); }
    void setNumber(double value, KRResolutionType type) { value_.set(value, type); }
    void setNumber(bool value, KRResolutionType type) { value_.setUnscaled(value, type); }

    int intValue() const { return engine::saturatedInt(read("int")); }
    float floatValue() const { return static_cast<float>(read("float")); }
    double doubleValue() const { return read("double"); }
    bool boolValue() const { return read("bool") != 0; }

private:
    double read(const char* kind) const { return value_.get("KRResNumber", kind); }
};

class KRResPoint : public KRResHolder<KRResPoint, engine::Point> {
public:
    void setPoint(engine::Point point, KRResolutionType type) { value_.set(point, type); }
    engine::Point getPoint() const { return value_.get("KRResPoint", "point"); }
};

class KRResSize : public KRResHolder<KRResSize, engine::Size> {
public:
    void setSize(engine::Size size, KRResolutionType type) { value_.set(size, type); }
    engine::Size getSize() const { return value_.get("KRResSize", "size"); }
};

class KRResRect : public KRResHolder<KRResRect, engine::Rect> {
public:
    void setRect(engine::Rect rect, KRResolutionType type) { value_.set(rect, type); }
    engine::Rect getRect() const { return value_.get("KRResRect", "rect"); }
};

class KRResString : public KRResHolder<KRResString, std::string> {
public:
    void setString(std::string text, KRResolutionType type) { value_.setUnscaled(std::move(text), type); }
    const std::string& getString() const { return value_.get("KRResString", "string"); }
};

} // namespace korvane
