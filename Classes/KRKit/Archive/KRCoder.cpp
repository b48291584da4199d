/*
 * Turns records and containers into trees of JSON-ready values and back. Writing starts in a
 * record's encodeWithCoder, which fills a coder by key; arrays, dictionaries and nested records
 * are converted as they are put in, so the coder's dictionary is ready for output at any moment.
 * Reading runs the other way: the whole tree is converted first, and records then take their
 * fields from the coders it contains. Both directions recurse through a pair of file-local
 * functions, encoded and decoded, which choose by an object's runtime type and call back into the
 * static methods of KRCoder.
 */
#include "KRKit/Archive/KRCoder.h"

#include "KRKit/Values/KRNull.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/core/Log.h"

using namespace engine;

namespace korvane {
namespace {

constexpr const char* kClassKey = "CodingClass";
constexpr const char* kValueKey = "CodingValue";
constexpr const char* kClassName = "KRCoder";

/// Null leaves the value out.
using Conversion = Object* (*)(Object* value);

// Builds a new dictionary and leaves the source as it is; nesting is handled by the conversion,
// which calls back here for each inner container.
Dictionary* convert(const Dictionary* dictionary, Conversion conversion) {
    if (!dictionary) return nullptr;
    auto* converted = Dictionary::create();
    for (auto [key, value] : *dictionary) converted->set(std::move(key), conversion(value));
    return converted;
}

Array* convert(const Array* array, Conversion conversion) {
    if (!array) return nullptr;
    auto* converted = Array::create();
    for (const auto& item : *array) converted->add(conversion(item));
    return converted;
}

// Strings, KRNumbers and KRNulls are returned as the same objects, while containers and records
// are rebuilt. The copy is therefore deep in structure but shares its leaves with the source.
Object* encoded(Object* value) {
    if (dynamic_cast<String*>(value) || dynamic_cast<KRNumber*>(value) || dynamic_cast<KRNull*>(value)) return value;
    if (auto* dictionary = dynamic_cast<Dictionary*>(value)) return KRCoder::getEncodeDictionary(dictionary);
    if (auto* array = dynamic_cast<Array*>(value)) return KRCoder::getEncodeArray(array);
    if (auto* record = dynamic_cast<KRCoding*>(value)) return KRCoder::getObjectDictionary(record);
    if (auto* box = dynamic_cast<Number*>(value)) {
        // A box whose integer and floating views agree becomes an integer: 3.0 is stored as 3,
        // while 2.5 stays a double. The reader can ask for either kind afterwards.
        const bool isInt = box->intValue() == box->doubleValue();
        return isInt ? KRNumber::create(box->intValue()) : KRNumber::create(box->doubleValue());
    }
    // A null value fails each cast above and ends here too.
    log("KRCoder unsupport object found in dictionary");
    return nullptr;
}

// The inverse of encoded for tagged records; strings, numbers and other leaves pass through as the
// same objects.
Object* decoded(Object* value) {
    if (auto* dictionary = dynamic_cast<Dictionary*>(value)) {
        const auto* fields = dictionary->get<Dictionary>(kValueKey);
        // Both marks are needed: a dictionary under "CodingValue" and the expected text under
        // "CodingClass". A dictionary that merely happens to use one of these keys is decoded as
        // ordinary data.
        if (fields && dictionary->valueForKey(kClassKey)->str() == kClassName) return KRCoder::getDecodeObject(fields);
        return KRCoder::getDecodeDictionary(dictionary);
    }
    auto* array = dynamic_cast<Array*>(value);
    return array ? KRCoder::getDecodeArray(array) : value;
}

// The member pointer selects the view of the number, so one lookup serves all numeric types. T is
// deduced from both the view and the fallback, which must therefore agree: int64Value needs a long
// long fallback.
template <class T>
T numberFor(const Dictionary& values, const std::string& key, T (KRNumber::*view)() const, T fallback) {
    const auto* number = values.get<KRNumber>(key);
    return number ? (number->*view)() : fallback;
}

template <class T>
T* objectFor(const Dictionary& values, const std::string& key, T* fallback) {
    T* object = values.get<T>(key);
    return object ? object : fallback;
}

} // namespace

void KRCoder::encodeIntForKey(int value, const std::string& key) {
    values_->set(key, KRNumber::create(value));
}

void KRCoder::encodeInt64ForKey(long long value, const std::string& key) {
    values_->set(key, KRNumber::create(value));
}

void KRCoder::encodeFloatForKey(float value, const std::string& key) {
    values_->set(key, KRNumber::create(value));
}

void KRCoder::encodeDoubleForKey(double value, const std::string& key) {
    values_->set(key, KRNumber::create(value));
}

void KRCoder::encodeBoolForKey(bool value, const std::string& key) {
    values_->set(key, KRNumber::create(value));
}

void KRCoder::encodeStringForKey(String* text, const std::string& key) {
    if (text) values_->set(key, text);
}

// The record is encoded here and now, through a coder of its own, so its keys cannot collide with
// those of the record that contains it.
void KRCoder::encodeObjectForKey(const KRCoding* record, const std::string& key) {
    if (record) values_->set(key, getObjectDictionary(record));
}

void KRCoder::encodeArrayForKey(const Array* array, const std::string& key) {
    encodeArrayForKeyTo(array, key, values_);
}

void KRCoder::encodeDictionaryForKey(const Dictionary* dictionary, const std::string& key) {
    encodeDictionaryForKeyTo(dictionary, key, values_);
}

int KRCoder::decodeIntForKey(const std::string& key, int fallback) const {
    return numberFor(*values_, key, &KRNumber::intValue, fallback);
}

long long KRCoder::decodeInt64ForKey(const std::string& key, long long fallback) const {
    return numberFor(*values_, key, &KRNumber::int64Value, fallback);
}

float KRCoder::decodeFloatForKey(const std::string& key, float fallback) const {
    return numberFor(*values_, key, &KRNumber::floatValue, fallback);
}

double KRCoder::decodeDoubleForKey(const std::string& key, double fallback) const {
    return numberFor(*values_, key, &KRNumber::doubleValue, fallback);
}

bool KRCoder::decodeBoolForKey(const std::string& key, bool fallback) const {
    return numberFor(*values_, key, &KRNumber::boolValue, fallback);
}

String* KRCoder::decodeStringForKey(const std::string& key, String* fallback) const {
    return objectFor(*values_, key, fallback);
}

Dictionary* KRCoder::decodeDictionaryForKey(const std::string& key, Dictionary* fallback) const {
    return objectFor(*values_, key, fallback);
}

Array* KRCoder::decodeArrayForKey(const std::string& key, Array* fallback) const {
    return objectFor(*values_, key, fallback);
}

// Finds a coder only in values that went through getDecodeDictionary, as getDecodeObject ensures.
// In a dictionary straight from JSON the nested record is still a tagged dictionary, and the
// result is null.
KRCoder* KRCoder::decodeObjectForKey(const std::string& key) const {
    return values_->get<KRCoder>(key);
}

// Lets the record write itself into a fresh coder and puts the tag around the result. The fields
// need no second conversion, because the coder's encode methods have already converted each
// container and nested record.
Dictionary* KRCoder::getObjectDictionary(const KRCoding* record) {
    if (!record) return nullptr;
    KRCoder* coder = create();
    record->encodeWithCoder(coder);

    auto* tagged = Dictionary::create();
    tagged->setString(kClassKey, kClassName);
    tagged->set(kValueKey, coder->getEncodeDic());
    return tagged;
}

// Converts the fields before wrapping them, so that records nested at any depth are already coders
// when initWithCoder asks for them.
KRCoder* KRCoder::getDecodeObject(const Dictionary* fields) {
    return fields ? create(getDecodeDictionary(fields)) : nullptr;
}

Dictionary* KRCoder::getEncodeDictionary(const Dictionary* dictionary) {
    return convert(dictionary, encoded);
}

Array* KRCoder::getEncodeArray(const Array* array) {
    return convert(array, encoded);
}

Dictionary* KRCoder::getDecodeDictionary(const Dictionary* dictionary) {
    return convert(dictionary, decoded);
}

Array* KRCoder::getDecodeArray(const Array* array) {
    return convert(array, decoded);
}

// Works on any target dictionary, not just a coder's own; encodeArrayForKey is this call with
// values_ as the target. A null array leaves an existing entry under the key untouched.
void KRCoder::encodeArrayForKeyTo(const Array* array, const std::string& key, Dictionary* target) {
    if (array && target) target->set(key, getEncodeArray(array));
}

void KRCoder::encodeDictionaryForKeyTo(const Dictionary* dictionary, const std::string& key, Dictionary* target) {
    if (dictionary && target) target->set(key, getEncodeDictionary(dictionary));
}

// Only the target is checked here: a null array is handed to add as the null that getEncodeArray
// returns for it.
void KRCoder::encodeArrayToArray(const Array* array, Array* target) {
    if (target) target->add(getEncodeArray(array));
}

void KRCoder::encodeDictionaryToArray(const Dictionary* dictionary, Array* target) {
    if (target) target->add(getEncodeDictionary(dictionary));
}

} // namespace korvane
