#include "KRKit/Values/KRNumber.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Values.h"

namespace korvane {
namespace {

long long saturatedInt64(double value) {
    if (std::isnan(value)) return 0;
    if (std::abs(value) < 0x1p63) return static_cast<long long>(value);
    return value < 0 ? LLONG_MIN : LLONG_MAX;
}

} // namespace

KRNumber* KRNumber::create(const engine::String* text) {
    KRNumber* number = create();
    if (text) number->read(*text);
    return number;
}

void KRNumber::setInteger(long long value, ValueType type) {
    type_ = type;
    bool_ = value != 0;
    int_ = static_cast<int>(value);
    float_ = static_cast<float>(value);
    double_ = static_cast<double>(value);
    int64_ = value;
}

void KRNumber::setReal(double value, ValueType type) {
    type_ = type;
    bool_ = value != 0;
    int_ = engine::saturatedInt(value);
    float_ = static_cast<float>(value);
    double_ = value;
    int64_ = saturatedInt64(value);
}

void KRNumber::read(const engine::String& text) {
    bool_ = text.boolValue();
    int_ = text.intValue();
    double_ = text.doubleValue();
    float_ = static_cast<float>(double_);
    int64_ = std::strtoll(text.c_str(), nullptr, 10);

    const std::string& written = text.str();
    if (written == "true" || written == "false") {
        type_ = ValueType::Bool;
    } else if (written.find('.') != std::string::npos) {
        type_ = std::abs(double_) > std::abs(float_) ? ValueType::Double : ValueType::Float;
    } else if (written.find_first_of("eE") != std::string::npos) {
        type_ = ValueType::Double;
        int_ = engine::saturatedInt(double_);
    } else {
        type_ = int64_ == int_ ? ValueType::Int : ValueType::LongLong;
    }
}

} // namespace korvane
