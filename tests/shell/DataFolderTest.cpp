/*
 * Checks what DataFolder does with entries that it finds in its folder on construction. A lock
 * that it can neither open nor move away ends in an exception naming the lock, and a log with a
 * second hard link is renamed with the ending ".damaged".
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>

#include "engine/files/FileSystem.h"
#include "shell/host/DataFolder.h"
#include "tests/support/DraftObstacles.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using namespace testing;

namespace {

TEST(DataFolder, RefusesALockThatItCannotSetAsideAndNamesIt) {
    const std::string lock = test::dataFolder() + "lock";
    // Returning false makes a step fail, here just the renames to a ".damaged" name.
    FileSystem::shared().setFaultInjector(
        [](FileStep step, const std::string& path) { return step != FileStep::Rename || !path.ends_with(".damaged"); });
    for (const auto& [what, put, plainFile] : test::draftObstacles()) {
        if (plainFile) continue;
        SCOPED_TRACE(what);
        put(lock);
        // Looks at the entry itself, without following a symbolic link.
        const auto before = std::filesystem::symlink_status(lock).type();
        EXPECT_THAT([] { DataFolder folder(test::dataFolder()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("its lock " + lock + " cannot be opened")));
        EXPECT_EQ(std::filesystem::symlink_status(lock).type(), before);
        test::expectNothingWrittenElsewhere();
        std::filesystem::remove_all(lock);
        std::filesystem::remove_all(test::dataFolder() + "elsewhere");
    }
}

TEST(DataFolder, SetsAsideAFileWrittenInPlaceThatSharesItsBytesWithOneElsewhere) {
    const std::string folder = test::dataFolder();
    ASSERT_TRUE(FileSystem::shared().write(folder + "elsewhere", "elsewhere"));
    std::filesystem::create_hard_link(folder + "elsewhere", folder + "analytics.log");
    ASSERT_TRUE(FileSystem::shared().write(folder + "sandbox-purchases.txt", "7\n"));

    const DataFolder dataFolder(folder);
    // A count of 2 shows that the file was renamed and not copied: it still shares its bytes with
    // the one elsewhere.
    EXPECT_EQ(std::filesystem::hard_link_count(folder + "analytics.log.damaged"), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder + "analytics.log"));
    // This file has a single name, so it stays in place with its content.
    EXPECT_EQ(FileSystem::shared().read(folder + "sandbox-purchases.txt"), "7\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "sandbox-purchases.txt.damaged"));
}

} // namespace
