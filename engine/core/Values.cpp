/*
 * Implements the conversions and insertions of the dynamic values; those to int clamp before they
 * narrow.
 */
#include "engine/core/Values.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace engine {

int saturatedInt(double value) {
    // NaN is sorted out first, since a clamp lets it through and casting it to int is undefined.
    // 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int String::intValue() const {
    return static_cast<int>(std::clamp<long long>(std::strtoll(c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

float String::floatValue() const {
    return static_cast<float>(doubleValue());
}

double String::doubleValue() const {
    // Plain strtod follows the process locale, and under one with a decimal comma "1.5" would read
    // as 1.
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(c_str(), nullptr, plainLocale);
}

bool String::boolValue() const {
    return !text_.empty() && text_ != "0" && text_ != "false";
}

int Number::intValue() const {
    return saturatedInt(value_);
}

void Array::add(Object* item) {
    if (item) items_.emplace_back(item);
}

void Array::addString(std::string text) {
    add(makeOwned<String>(std::move(text)));
}

const String* Dictionary::valueForKey(const std::string& key) const {
    // Never released, so the returned pointer outlasts any dictionary.
    static const String* const emptyText = new String("");
    const String* value = get<String>(key);
    return value ? value : emptyText;
}

void Dictionary::setString(std::string key, std::string text) {
    set(std::move(key), makeOwned<String>(std::move(text)));
}

} // namespace engine
