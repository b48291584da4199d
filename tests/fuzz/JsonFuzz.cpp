// The kit's JSON reader on any text, and its writer on whatever the reader accepts.

#include "KRKit/Json/KRJSON.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace korvane;

namespace {

/// The one thing that the writer may refuse is a number too large for a double, such as 1e999.
bool refusedOnlyInfinity(const KRJSON& json) {
    return !json.errorTrace().empty() &&
           json.errorTrace().front()->code() == static_cast<int>(KRJsonError::Unsupported);
}

void checkRoundTrip(KRJSON& json, const engine::Object* read) {
    for (const bool indents : {false, true}) {
        json.setHumanReadable(indents);
        const engine::String* written = json.stringWithObject(read);
        if (!written && refusedOnlyInfinity(json)) return;
        if (!written) fuzz::fail("a document that was read cannot be written");
        const engine::Object* reread = json.objectWithString(written->c_str());
        if (!reread) fuzz::fail("a written document cannot be read");
        const engine::String* rewritten = json.stringWithObject(reread);
        if (!rewritten || rewritten->str() != written->str()) fuzz::fail("a document changes when read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::textOf(data, size);
    KRJSON json;
    if (const engine::Object* read = json.objectWithString(text.c_str())) {
        checkRoundTrip(json, read);
    } else if (json.errorTrace().empty()) {
        fuzz::fail("a failure without an error");
    }
    fuzz::endFrame();
    return 0;
}
