#pragma once

#include "KRKit/Json/KRJsonParser.h"
#include "KRKit/Json/KRJsonWriter.h"

namespace korvane {

/// Reads and writes JSON text. After a failure, the error trace tells why.
class KRJSON : public KRJsonBase, public KRJsonParserInterface, public KRJsonWriterInterface {
public:
    static KRJSON* create() { return engine::make<KRJSON>(); }

    engine::Object* objectWithString(const char* text) override;
    engine::String* stringWithObject(const engine::Object* object) override;

    /// `error` receives the outermost error, or null; it lives until the next run.
    engine::Object* objectWithString(const char* text, KRError** error);
    engine::String* stringWithObject(const engine::Object* object, KRError** error);

    bool humanReadable() const override { return writer_.humanReadable(); }
    void setHumanReadable(bool indents) override { writer_.setHumanReadable(indents); }

private:
    void handOutLastError(KRError** error) const;

    KRJsonParser parser_;
    KRJsonWriter writer_;
};

} // namespace korvane
