/*
 * Reads and writes values in nested dictionaries by walking a path one piece at a time. Every
 * typed reader ends in the four-argument objectAtPath, which does the walk, and adds only its own
 * conversion and fallback. setObjectAtPath cuts paths the same way but creates missing levels, and
 * setKeyValues calls it once for each pair.
 */
#include "Foundation/Util/DictionaryPath.h"

#include <span>

#include "Foundation/Util/TextUtil.h"

using namespace engine;

namespace {

// Without a separator "a.b/c" gives a, b and c, so a key that contains a dot or a slash can only
// be reached with an explicit separator.
std::vector<std::string> piecesOf(std::string path, const char* separator) {
    return separator ? split(path, separator) : split(replace_all(path, ".", "/"), "/");
}

template <class T>
T* typedAtPath(const Dictionary* dictionary, const std::string& path, T* fallback = nullptr) {
    // A value of another type counts as missing, so here the fallback answers for both.
    auto* value = dynamic_cast<T*>(objectAtPath(dictionary, path));
    return value ? value : fallback;
}

/// Applies `view` to the string or number at the path.
template <class T, class View>
T scalarAtPath(const Dictionary* dictionary, const std::string& path, T fallback, View view) {
    const Object* value = objectAtPath(dictionary, path);
    if (auto* text = dynamic_cast<const String*>(value)) return view(*text);
    auto* number = dynamic_cast<const Number*>(value);
    return number ? view(*number) : fallback;
}

} // namespace

Object* objectAtPath(const Dictionary* dictionary, const std::string& path, const char* separator, Object* fallback) {
    const std::vector<std::string> pieces = piecesOf(path, separator);
    if (!dictionary || pieces.empty()) return nullptr;

    // The fallback survives only if every piece is empty. When just the last piece is empty, the
    // result is the value before it, which then had to be a dictionary.
    Object* reached = fallback;
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        reached = dictionary->get(piece);
        // Compares addresses, not texts: in "a/a" the first piece equals the last but must not end
        // the walk.
        if (&piece == &pieces.back()) break;
        dictionary = dynamic_cast<Dictionary*>(reached);
        if (!dictionary) return nullptr;
    }
    return reached;
}

Object* objectAtPath(const Dictionary* dictionary, const std::string& path, Object* fallback) {
    return objectAtPath(dictionary, path, nullptr, fallback);
}

Dictionary* dictionaryAtPath(const Dictionary* dictionary, const std::string& path, Dictionary* fallback) {
    return typedAtPath(dictionary, path, fallback);
}

Array* arrayAtPath(const Dictionary* dictionary, const std::string& path, Array* fallback) {
    return typedAtPath(dictionary, path, fallback);
}

String* stringAtPath(const Dictionary* dictionary, const std::string& path, const char* fallback) {
    Object* value = objectAtPath(dictionary, path);
    if (auto* text = dynamic_cast<String*>(value)) return text;
    auto* number = dynamic_cast<Number*>(value);
    // This string is a new object outside the dictionary, unlike the stored one returned above, so
    // changing it does not change the dictionary.
    return String::create(number ? std::to_string(number->intValue()) : fallback);
}

int intAtPath(const Dictionary* dictionary, const std::string& path, int fallback) {
    return scalarAtPath(dictionary, path, fallback, [](const auto& value) { return value.intValue(); });
}

double doubleAtPath(const Dictionary* dictionary, const std::string& path, double fallback) {
    return scalarAtPath(dictionary, path, fallback, [](const auto& value) { return value.doubleValue(); });
}

bool boolAtPath(const Dictionary* dictionary, const std::string& path, bool fallback) {
    return scalarAtPath(dictionary, path, fallback, [](const auto& value) { return value.boolValue(); });
}

bool setObjectAtPath(Dictionary* dictionary, Object* object, const std::string& path, const char* separator) {
    if (!dictionary || path.empty()) return false;
    std::vector<std::string> pieces = piecesOf(path, separator);
    // An empty separator yields no pieces; the whole path then serves as one key.
    if (pieces.empty()) pieces = {path};

    for (const std::string& piece : std::span(pieces).first(pieces.size() - 1)) {
        if (piece.empty()) continue;
        // Existing entries are never replaced. Below a newly made level everything is empty, so an
        // obstacle can only turn up before the first creation, and a failure leaves the dictionary
        // as it was.
        if (!dictionary->contains(piece)) dictionary->set(piece, Dictionary::create());
        dictionary = dictionary->get<Dictionary>(piece);
        if (!dictionary) return false;
    }
    dictionary->set(pieces.back(), object);
    return true;
}

bool setKeyValues(Dictionary* dictionary, std::initializer_list<std::pair<std::string, Object*>> pathsAndObjects) {
    for (const auto& [path, object] : pathsAndObjects) {
        // Pairs after a null object are not looked at, and those stored before a stop stay stored.
        if (!object) break;
        if (!setObjectAtPath(dictionary, object, path)) return false;
    }
    return true;
}
