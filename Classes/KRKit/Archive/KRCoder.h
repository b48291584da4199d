#pragma once

#include <string>

#include "KRKit/Archive/KRCoding.h"
#include "engine/core/Values.h"

namespace korvane {

/// The fields of one record by key, as values that JSON can hold. A nested record is written as
/// {"CodingClass": "KRCoder", "CodingValue": {its fields}} and comes back as a KRCoder: the reader knows its class
/// from the key under which it stands.
class KRCoder : public engine::Object {
public:
    using Array = engine::Array;
    using Dictionary = engine::Dictionary;

    /// Wraps the dictionary, or a new one.
    static KRCoder* create(Dictionary* values = nullptr) { return engine::make<KRCoder>(values); }
    explicit KRCoder(Dictionary* values) : values_(values ? values : Dictionary::create()) {}

    Dictionary* getEncodeDic() const { return values_; }

    void encodeIntForKey(int value, const std::string& key);
    void encodeInt64ForKey(long long value, const std::string& key);
    void encodeFloatForKey(float value, const std::string& key);
    void encodeDoubleForKey(double value, const std::string& key);
    void encodeBoolForKey(bool value, const std::string& key);
    /// Null stores nothing, here and below.
    void encodeStringForKey(engine::String* text, const std::string& key);
    void encodeObjectForKey(const KRCoding* record, const std::string& key);
    void encodeArrayForKey(const Array* array, const std::string& key);
    void encodeDictionaryForKey(const Dictionary* dictionary, const std::string& key);

    /// A value that is missing or of another kind gives the fallback. Any kind of number answers for any other.
    int decodeIntForKey(const std::string& key, int fallback = 0) const;
    long long decodeInt64ForKey(const std::string& key, long long fallback = 0) const;
    float decodeFloatForKey(const std::string& key, float fallback = 0) const;
    double decodeDoubleForKey(const std::string& key, double fallback = 0) const;
    bool decodeBoolForKey(const std::string& key, bool fallback = false) const;
    engine::String* decodeStringForKey(const std::string& key, engine::String* fallback = nullptr) const;
    Dictionary* decodeDictionaryForKey(const std::string& key, Dictionary* fallback = nullptr) const;
    Array* decodeArrayForKey(const std::string& key, Array* fallback = nullptr) const;
    /// The coder to hand to the nested record's initWithCoder, or null.
    KRCoder* decodeObjectForKey(const std::string& key) const;

    /// Copies ready for JSON: records are tagged, the engine's numbers become KRNumbers, and what cannot be saved is
    /// left out with a log line. Null gives null.
    static Dictionary* getObjectDictionary(const KRCoding* record);
    static Dictionary* getEncodeDictionary(const Dictionary* dictionary);
    static Array* getEncodeArray(const Array* array);

    /// Copies in which tagged records have become coders. Null gives null.
    static KRCoder* getDecodeObject(const Dictionary* fields);
    static Dictionary* getDecodeDictionary(const Dictionary* dictionary);
    static Array* getDecodeArray(const Array* array);

    static void encodeArrayForKeyTo(const Array* array, const std::string& key, Dictionary* target);
    static void encodeDictionaryForKeyTo(const Dictionary* dictionary, const std::string& key, Dictionary* target);
    static void encodeArrayToArray(const Array* array, Array* target);
    static void encodeDictionaryToArray(const Dictionary* dictionary, Array* target);

private:
    engine::RefPtr<Dictionary> values_;
};

} // namespace korvane
