#pragma once

#include <optional>
#include <string>

#include "KRKit/Language/KRLanguageHelper.h"
#include "engine/core/Geometry.h"
#include "engine/core/Values.h"

// Objects that collect one value for each language and give the current language's, else the English one, else zero.
// They choose as they are filled, so a later change of language leaves them as they are.
// A screen that has all its values at hand uses localized or byLanguage (Localized.h) instead.

namespace korvane {

/// What the five holders share.
template <class Holder, class T>
class KRLanguageFit : public engine::Object {
public:
    static Holder* create() { return engine::make<Holder>(); }

protected:
    void set(const std::optional<T>& value, KRLanguageType language) {
        if (language == KRLanguageHelper::getCurrentLanguage()) current_ = value;
        if (language == KRLanguageType::English) english_ = value;
    }
    T get() const { return current_.value_or(english_.value_or(T{})); }

private:
    std::optional<T> current_;
    std::optional<T> english_;
};

class KRLanguageFitString : public KRLanguageFit<KRLanguageFitString, engine::RefPtr<engine::String>> {
public:
    /// A null text takes the language's text away.
    void setString(const char* text, KRLanguageType language) {
        set(text ? std::optional(engine::makeOwned<engine::String>(text)) : std::nullopt, language);
    }
    /// Null without a text.
    engine::String* getString() const { return get(); }
};

class KRLanguageFitNumber : public KRLanguageFit<KRLanguageFitNumber, double> {
public:
    /// Takes ints, floats and booleans too.
    void setNumber(double value, KRLanguageType language) { set(value, language); }

    int intValue() const { return engine::saturatedInt(get()); }
    float floatValue() const { return static_cast<float>(get()); }
    double doubleValue() const { return get(); }
    bool boolValue() const { return get() != 0; }
};

class KRLanguageFitPoint : public KRLanguageFit<KRLanguageFitPoint, engine::Point> {
public:
    void setPoint(engine::Point point, KRLanguageType language) { set(point, language); }
    engine::Point getPoint() const { return get(); }
};

class KRLanguageFitSize : public KRLanguageFit<KRLanguageFitSize, engine::Size> {
public:
    void setSize(engine::Size size, KRLanguageType language) { set(size, language); }
    engine::Size getSize() const { return get(); }
};

class KRLanguageFitRect : public KRLanguageFit<KRLanguageFitRect, engine::Rect> {
public:
    void setRect(engine::Rect rect, KRLanguageType language) { set(rect, language); }
    engine::Rect getRect() const { return get(); }
};

} // namespace korvane
