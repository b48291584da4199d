#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/files/FileSystem.h"
#include "tests/support/ProcessPerTest.h"
#include "tests/support/TestFolders.h"
#include "tools/bench/RunFolder.h"

namespace test {

const std::string& dataFolder() {
    // Also when the test does not get to its end.
    static const std::string folder = makeRunFolder("tarnwick-test-").string() + "/";
    return folder;
}

std::string packageFolder() {
    return buildFolder() + "share/tarnwick/package/";
}

std::string buildFolder() {
    return BUILD_DIR;
}

std::string sourceFolder() {
    return SOURCE_DIR;
}

} // namespace test

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    // gtest leaves what it does not take. It has answered --help, after which it runs no test; any other word is a
    // mistake, with which every test would run in this one process.
    for (int given = 1; given < argc; ++given) {
        if (std::string_view(argv[given]) == "--help") continue;
        std::fprintf(stderr, "%s: no such argument: %s. --help lists the flags.\n", argv[0], argv[given]);
        return EXIT_FAILURE;
    }
    if (argc == 1) {
        if (const std::optional<int> status = test::runEachTestInItsOwnProcess(arguments)) return *status;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SIGINT and SIGTERM end a test at once, as the data folder is removed in any case. SDL would make a quit event of
    // them that no test reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::FileSystem::shared().setPackageRoot(test::packageFolder());
    engine::FileSystem::shared().setWritablePath(test::dataFolder());

    const int status = RUN_ALL_TESTS();
    engine::Object::drainPool();
    std::error_code ignored;
    std::filesystem::remove_all(test::dataFolder(), ignored);
    return status;
}
