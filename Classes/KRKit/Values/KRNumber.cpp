#include "KRKit/Values/KRNumber.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Values.h"

namespace korvane {
namespace {

long long saturatedInt64(double value) {
    if (std::isnan(value)) return 0;
    if (std::abs(value) < 0x1p63) return static_cast<long long>(value);
    return value < 0 ? LLONG_MIN : LLONG_MAX;
}

/// As JSON writes it.
std::string decimalText(double number) {
    char digits[DBL_MAX_10_EXP + KRNumber::kWrittenDecimals + 4];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed,
                                  KRNumber::kWrittenDecimals)
                        .ptr};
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
        // The float view stands for the number only if it writes the same text. Floats round large numbers up as
        // well as down, and overflow to infinity, which would change the number on its way back to a file.
        const bool floatHoldsIt = std::abs(double_) <= std::abs(float_) && decimalText(float_) == decimalText(double_);
        type_ = floatHoldsIt ? ValueType::Float : ValueType::Double;
    } else if (written.find_first_of("eE") != std::string::npos) {
        type_ = ValueType::Double;
        int_ = engine::saturatedInt(double_);
    } else {
        type_ = int64_ == int_ ? ValueType::Int : ValueType::LongLong;
    }
}

} // namespace korvane
