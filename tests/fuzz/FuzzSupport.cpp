/*
 * Gives the fuzz targets a scratch folder, a way to stop, a silent log and an end of frame.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace fuzz {

std::string scratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarnwick-fuzz-XXXXXX";
    // mkdtemp() overwrites the six X in place and needs them last, so the slash is added
    // afterwards.
    if (!mkdtemp(folder.data())) fail("cannot make a scratch folder");
    return folder + "/";
}

void fail(const char* message) {
    std::fprintf(stderr, "fuzz: %s\n", message);
    std::abort();
}

void quietLog() {
    engine::setLogSink([](std::string_view) {});
}

void endFrame() {
    engine::Object::drainPool();
}

} // namespace fuzz
