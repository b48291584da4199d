/*
 * Turns records into coder entries and back, with one codeFields per record serving both
 * directions. Fields holds either a writer or a reader, and each code overload stores the value or
 * replaces it accordingly. Values from a save are checked on the way in, so a bad number costs one
 * field and not the whole record.
 */
#include "Foundation/Save/SavedRecord.h"

#include <algorithm>

#include "KRKit/Archive/KRCoder.h"

using korvane::KRCoder;

void SavedRecord::encodeWithCoder(KRCoder* coder) const {
    Fields fields(coder, nullptr);
    // Only reading changes the fields.
    const_cast<SavedRecord*>(this)->codeFields(fields);
}

void SavedRecord::initWithCoder(const KRCoder* coder) {
    Fields fields(nullptr, coder);
    codeFields(fields);
}

int SavedRecord::countAfter(int count, std::int64_t change) {
    // The sum is formed in 64 bits, so it cannot overflow an int before it is clamped: 200 coins
    // less 250 leave 0.
    return static_cast<int>(std::clamp<std::int64_t>(count + change, 0, kMaxCount));
}

void SavedRecord::Fields::code(const char* key, bool& flag) {
    if (writer) return writer->encodeBoolForKey(flag, key);
    flag = reader->decodeBoolForKey(key, flag);
}

void SavedRecord::Fields::code(const char* key, int& number, int lowest, int highest) {
    if (writer) return writer->encodeIntForKey(number, key);
    number = static_cast<int>(readNumber(key, number, lowest, highest));
}

void SavedRecord::Fields::code(const char* key, std::int64_t& seconds) {
    if (writer) return writer->encodeInt64ForKey(seconds, key);
    seconds = static_cast<std::int64_t>(readNumber(key, seconds, 0, kLatestTime));
}

void SavedRecord::Fields::code(const char* key, float& seconds) {
    if (writer) return writer->encodeFloatForKey(seconds, key);
    seconds = static_cast<float>(readNumber(key, seconds, 0, kMaxCount));
}

void SavedRecord::Fields::code(const char* key, double& seconds, double lowest) {
    if (writer) return writer->encodeDoubleForKey(seconds, key);
    seconds = readNumber(key, seconds, lowest, kLatestTime);
}

void SavedRecord::Fields::code(const char* key, std::string& text) {
    if (writer) return writer->encodeStringForKey(engine::String::create(text), key);
    if (const auto* stored = reader->decodeStringForKey(key)) text = stored->str();
}

void SavedRecord::Fields::code(const char* key, std::optional<std::string>& text) {
    if (writer) {
        // An empty optional writes no key, and a missing key leaves the optional as it was on
        // reading.
        if (text) code(key, *text);
        return;
    }
    if (const auto* stored = reader->decodeStringForKey(key)) text = stored->str();
}

double SavedRecord::Fields::readNumber(const char* key, double current, double lowest, double highest) const {
    const double stored = reader->decodeDoubleForKey(key, current);
    // Out of range means rejected, not clamped: 9 in a range of 1 to 7 keeps the current value.
    // NaN fails both comparisons and is rejected too.
    return stored >= lowest && stored <= highest ? stored : current;
}

void SavedRecord::Fields::write(const char* key, const KRCoding* record) {
    writer->encodeObjectForKey(record, key);
}

bool SavedRecord::Fields::read(const char* key, KRCoding& record) {
    const KRCoder* stored = reader->decodeObjectForKey(key);
    if (stored) record.initWithCoder(stored);
    // Tells the caller whether the key held a record; without one the given record is untouched.
    return stored != nullptr;
}
