// Property lists on any bytes, and their writer on whatever the reader accepts.

#include "engine/files/PropertyList.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view with its own length, so zero bytes reach the parser too, and nothing ends the text
    // but its size.
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    if (const Object* read = plist::parse(xml, "input")) {
        const std::optional<std::string> written = plist::serialize(*read);
        if (!written) fuzz::fail("a list that was read cannot be written");
        const Object* reread = plist::parse(*written, "written");
        if (!reread) fuzz::fail("a written list cannot be read");
        // Compares two results of the writer, not the input with the output, because the input may
        // spell the same list differently. A second write that fails also counts as a change.
        if (plist::serialize(*reread) != written) fuzz::fail("a list changes when read back");
    }
    fuzz::endFrame();
    return 0;
}
