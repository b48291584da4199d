#include "KRKit/Json/KRJSON.h"

using namespace engine;

namespace korvane {

Object* KRJSON::objectWithString(const char* text) {
    parser_.setMaxDepth(maxDepth());
    Object* object = parser_.objectWithString(text);
    copyErrorTrace(parser_);
    return object;
}

String* KRJSON::stringWithObject(const Object* object) {
    writer_.setMaxDepth(maxDepth());
    String* text = writer_.stringWithObject(object);
    copyErrorTrace(writer_);
    return text;
}

Object* KRJSON::objectWithString(const char* text, KRError** error) {
    Object* object = objectWithString(text);
    handOutLastError(error);
    return object;
}

String* KRJSON::stringWithObject(const Object* object, KRError** error) {
    String* text = stringWithObject(object);
    handOutLastError(error);
    return text;
}

void KRJSON::handOutLastError(KRError** error) const {
    if (error) *error = errorTrace().empty() ? nullptr : errorTrace().back().get();
}

} // namespace korvane
