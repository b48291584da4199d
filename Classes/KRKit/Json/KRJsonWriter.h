#pragma once

#include "KRKit/Json/KRJsonBase.h"

namespace korvane {

class KRNumber;

/// Writes JSON, compact unless told otherwise. Floats and doubles get six decimals, and must be finite.
class KRJsonWriter : public KRJsonBase, public KRJsonWriterInterface {
public:
    engine::String* stringWithObject(const engine::Object* object) override;

private:
    bool appendObject(const engine::Object* object);
    bool appendDictionary(const engine::Dictionary& dictionary);
    bool appendArray(const engine::Array& array);
    void appendString(const std::string& text);
    bool appendNumber(const KRNumber& number);
    bool appendReal(double value);

    void beginItem(bool& isFirst);
    void closeContainer(char bracket, bool isEmpty);
    void indent();

    std::string json_;
};

} // namespace korvane
