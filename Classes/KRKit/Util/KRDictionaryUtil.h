#pragma once

#include <string>

#include "engine/core/Values.h"

namespace korvane {

/// Reads typed values from dictionaries that came from a property list or from JSON.
/// A key may be a path such as "a/b". A null dictionary holds nothing.
class KRDictionaryUtil {
public:
    using Dictionary = engine::Dictionary;

    static engine::Object* tryToGetObjectValue(const Dictionary* dictionary, const std::string& key);
    static engine::Array* tryToGetArrayValue(const Dictionary* dictionary, const std::string& key,
                                             engine::Array* fallback = nullptr);
    static Dictionary* tryToGetDictionaryValue(const Dictionary* dictionary, const std::string& key);

    /// Of texts, only "true", "TRUE" and "1" are true.
    static bool tryToGetBoolValue(const Dictionary* dictionary, const std::string& key, bool fallback = false);
    static int tryToGetIntValue(const Dictionary* dictionary, const std::string& key, int fallback = 0);
    static float tryToGetFloatValue(const Dictionary* dictionary, const std::string& key);
    static double tryToGetDoubleValue(const Dictionary* dictionary, const std::string& key);

    /// Anything but a text reads as its integer, so a missing key gives "0". Never null.
    static engine::String* tryToGetStringValue(const Dictionary* dictionary, const std::string& key);
    /// The fallback, which may be null, stands in only for a null dictionary: a missing key still gives "0".
    static engine::String* tryToGetStringValue(const Dictionary* dictionary, const std::string& key,
                                               const char* fallback);
};

} // namespace korvane
