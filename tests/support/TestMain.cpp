#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/files/FileSystem.h"
#include "tests/support/ProcessPerTest.h"
#include "tests/support/TestFolders.h"

namespace test {

const std::string& dataFolder() {
    static const std::string folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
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
    // gtest leaves what it does not take, such as --help, and no test reads it: such a run stays as gtest makes it.
    if (argc == 1) {
        if (const std::optional<int> status = test::runEachTestInItsOwnProcess(arguments)) return *status;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::FileSystem::shared().setPackageRoot(test::packageFolder());
    engine::FileSystem::shared().setWritablePath(test::dataFolder());

    const int status = RUN_ALL_TESTS();
    engine::Object::drainPool();
    std::error_code ignored;
    std::filesystem::remove_all(test::dataFolder(), ignored);
    return status;
}
