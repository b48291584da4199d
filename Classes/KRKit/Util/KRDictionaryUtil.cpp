/*
 * Finds an entry by key or by path and converts it to the type asked for. Every typed reader goes
 * through tryToGetObjectValue, so paths and null dictionaries behave alike in all of them. The
 * numeric readers then share viewOf, which falls back when the entry is missing or is neither a
 * text nor a number.
 */
#include "KRKit/Util/KRDictionaryUtil.h"

#include "KRKit/Util/KRStringUtil.h"
#include "KRKit/Values/KRNumber.h"

using namespace engine;

namespace korvane {
namespace {

/// Applies `view` to a text or to either kind of number.
template <class T, class View>
T viewOf(const Object* value, T fallback, View view) {
    if (auto* text = dynamic_cast<const String*>(value)) return view(*text);
    if (auto* box = dynamic_cast<const Number*>(value)) return view(*box);
    if (auto* number = dynamic_cast<const KRNumber*>(value)) return view(*number);
    return fallback;
}

} // namespace

Object* KRDictionaryUtil::tryToGetObjectValue(const Dictionary* dictionary, const std::string& key) {
    if (!dictionary) return nullptr;
    // A key without a slash is looked up whole. One that contains a slash is always taken as a
    // path, so an entry whose own name has a slash cannot be reached.
    if (key.find('/') == std::string::npos) return dictionary->get(key);

    Object* value = nullptr;
    for (const std::string& piece : KRStringUtil::split(key, "/")) {
        // Skipping empty pieces makes "/a//b/" read the same entry as "a/b".
        if (piece.empty()) continue;
        if (!dictionary) return nullptr;
        value = dictionary->get(piece);
        // Becomes null when the value is no dictionary. That is harmless on the last piece, but if
        // "a" holds a text, "a/b" gives null on the next round.
        dictionary = dynamic_cast<Dictionary*>(value);
    }
    return value;
}

Array* KRDictionaryUtil::tryToGetArrayValue(const Dictionary* dictionary, const std::string& key, Array* fallback) {
    auto* array = dynamic_cast<Array*>(tryToGetObjectValue(dictionary, key));
    return array ? array : fallback;
}

Dictionary* KRDictionaryUtil::tryToGetDictionaryValue(const Dictionary* dictionary, const std::string& key) {
    return dynamic_cast<Dictionary*>(tryToGetObjectValue(dictionary, key));
}

bool KRDictionaryUtil::tryToGetBoolValue(const Dictionary* dictionary, const std::string& key, bool fallback) {
    const Object* value = tryToGetObjectValue(dictionary, key);
    if (auto* text = dynamic_cast<const String*>(value)) {
        // Any other text is false, even when the fallback is true; the fallback serves only for
        // values that are neither text nor number.
        return text->str() == "true" || text->str() == "TRUE" || text->str() == "1";
    }
    return viewOf(value, fallback, [](const auto& found) { return found.boolValue(); });
}

int KRDictionaryUtil::tryToGetIntValue(const Dictionary* dictionary, const std::string& key, int fallback) {
    return viewOf(tryToGetObjectValue(dictionary, key), fallback, [](const auto& found) { return found.intValue(); });
}

float KRDictionaryUtil::tryToGetFloatValue(const Dictionary* dictionary, const std::string& key) {
    return viewOf(tryToGetObjectValue(dictionary, key), 0.0f, [](const auto& found) { return found.floatValue(); });
}

double KRDictionaryUtil::tryToGetDoubleValue(const Dictionary* dictionary, const std::string& key) {
    return viewOf(tryToGetObjectValue(dictionary, key), 0.0, [](const auto& found) { return found.doubleValue(); });
}

String* KRDictionaryUtil::tryToGetStringValue(const Dictionary* dictionary, const std::string& key) {
    auto* text = dynamic_cast<String*>(tryToGetObjectValue(dictionary, key));
    // A number loses its fraction on this way: 3.7 becomes "3". A nested dictionary or array gives
    // "0".
    return text ? text : String::create(std::to_string(tryToGetIntValue(dictionary, key)));
}

String* KRDictionaryUtil::tryToGetStringValue(const Dictionary* dictionary, const std::string& key,
                                              const char* fallback) {
    if (dictionary) return tryToGetStringValue(dictionary, key);
    return fallback ? String::create(fallback) : nullptr;
}

} // namespace korvane
