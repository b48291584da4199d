/*
 * Serialises a tree of dictionaries, arrays, strings, numbers and nulls by appending to one
 * buffer, json_, in a single depth-first walk. appendObject picks the writer by dynamic type, and
 * containers recurse through it. A failure stops the walk and leaves a partial text in json_,
 * which never reaches the caller. The depth counter of the base also sets the indentation.
 */
#include "KRKit/Json/KRJsonWriter.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "KRKit/Json/JsonEscapes.h"
#include "KRKit/Values/KRNull.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/core/Log.h"

using namespace engine;

namespace korvane {
namespace {

constexpr const char* kUnsupported = "JSON serialisation not supported";

} // namespace

String* KRJsonWriter::stringWithObject(const Object* object) {
    beginRun();
    // The last run may have left a partial text, or a moved-from string whose content is
    // unspecified.
    json_.clear();
    const bool isContainer = dynamic_cast<const Dictionary*>(object) || dynamic_cast<const Array*>(object);
    if (isContainer && appendObject(object)) return String::create(std::move(json_));

    // Reached for a null, for a root that is no container, and after a failure inside, where it
    // becomes the outermost error of the trace.
    addError(KRJsonError::Fragment, "Not valid type for JSON");
    return nullptr;
}

bool KRJsonWriter::appendObject(const Object* object) {
    if (auto* text = dynamic_cast<const String*>(object)) {
        appendString(text->str());
        return true;
    }
    if (auto* number = dynamic_cast<const KRNumber*>(object)) return appendNumber(*number);
    if (auto* dictionary = dynamic_cast<const Dictionary*>(object)) return appendDictionary(*dictionary);
    if (auto* array = dynamic_cast<const Array*>(object)) return appendArray(*array);
    // A null pointer fails all the casts too, so it is refused here; only a KRNull is written as
    // null.
    if (!dynamic_cast<const KRNull*>(object)) return fail(KRJsonError::Unsupported, kUnsupported);
    json_ += "null";
    return true;
}

bool KRJsonWriter::appendDictionary(const Dictionary& dictionary) {
    if (!enterContainer()) return false;
    json_ += '{';
    bool isFirst = true;
    for (const auto& [key, value] : dictionary) {
        beginItem(isFirst);
        appendString(key);
        json_ += humanReadable() ? " : " : ":";
        // The message keeps its placeholder: it does not name the key.
        if (!appendObject(value)) return fail(KRJsonError::Unsupported, "Unsupported value for key %s in object");
    }
    closeContainer('}', dictionary.empty());
    return true;
}

bool KRJsonWriter::appendArray(const Array& array) {
    if (!enterContainer()) return false;
    json_ += '[';
    bool isFirst = true;
    for (const auto& item : array) {
        beginItem(isFirst);
        if (!appendObject(item)) return false;
    }
    closeContainer(']', array.empty());
    return true;
}

void KRJsonWriter::appendString(const std::string& text) {
    json_ += '"';
    for (const char byte : text) {
        if (!needsJsonEscape(byte)) {
            json_ += byte;
        } else if (const auto place = kJsonEscapedBytes.find(byte); place != std::string_view::npos) {
            json_ += {'\\', kJsonEscapeLetters[place]};
        } else {
            json_ += format("\\u%04x", byte);
        }
    }
    json_ += '"';
}

bool KRJsonWriter::appendNumber(const KRNumber& number) {
    switch (number.valueType()) {
        case KRNumber::ValueType::Float:
            return appendReal(number.floatValue());
        case KRNumber::ValueType::Double:
            return appendReal(number.doubleValue());
        case KRNumber::ValueType::Bool:
            json_ += number.boolValue() ? "true" : "false";
            break;
        case KRNumber::ValueType::Int:
        case KRNumber::ValueType::LongLong:
            json_ += std::to_string(number.int64Value());
            break;
    }
    return true;
}

bool KRJsonWriter::appendReal(double value) {
    // JSON has no word for these: writing one would make the whole text unreadable.
    if (!std::isfinite(value)) return fail(KRJsonError::Unsupported, kUnsupported);

    // Unlike printf, to_chars ignores the locale's decimal comma.
    char digits[DBL_MAX_10_EXP + KRNumber::kWrittenDecimals + 4];
    // The longest text is a sign, 309 digits, the point and six decimals: 317 characters in a
    // buffer of 318. to_chars writes no ending zero, so its end pointer marks the length. 1.5
    // becomes 1.500000.
    json_.append(
        digits,
        std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, KRNumber::kWrittenDecimals).ptr);
    return true;
}

void KRJsonWriter::beginItem(bool& isFirst) {
    // The comma goes before each item but the first, so none is left hanging at the end. The
    // exchange also clears the flag for the next item.
    if (!std::exchange(isFirst, false)) json_ += ',';
    indent();
}

void KRJsonWriter::closeContainer(char bracket, bool isEmpty) {
    // Leaving first puts the bracket level with the line that opened it: items at depth 1 get two
    // spaces, their closing bracket none.
    leaveContainer();
    if (!isEmpty) indent();
    json_ += bracket;
}

void KRJsonWriter::indent() {
    if (humanReadable()) json_.append("\n").append(2 * depth(), ' ');
}

} // namespace korvane
