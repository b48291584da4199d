/*
 * Lays six kinds of thing at a draft's path and checks how a write copes with each. The table
 * pairs a name with a function that creates the thing; links lead into the folder "elsewhere"
 * under the data folder, where a write that followed one would leave a trace. The loop at the end
 * puts each in turn, runs the caller's write under a pipe reader, checks the outcome and clears up
 * for the next.
 */
#include "tests/support/DraftObstacles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/files/FileSystem.h"
#include "tests/support/TestFolders.h"

using engine::FileSystem;
namespace fs = std::filesystem;

namespace test {
namespace {

/// A folder away from the files of the save, there whenever asked, so that a write through a link would land.
std::string elsewhere() {
    EXPECT_TRUE(FileSystem::shared().makeFolder(dataFolder() + "elsewhere"));
    return dataFolder() + "elsewhere/";
}

std::string madeElsewhere() {
    EXPECT_TRUE(FileSystem::shared().write(elsewhere() + "file", "elsewhere"));
    return elsewhere() + "file";
}

std::string nothingElsewhere() {
    return elsewhere() + "nothing";
}

// A hard link counts as a plain file: its type reads as regular, and removing that name leaves the
// file elsewhere untouched, whereas truncating it in place would change both.
constexpr DraftObstacle kObstacles[] = {
    {"a draft that a cut write left", [](auto& draft) { EXPECT_TRUE(FileSystem::shared().write(draft, "cut")); }, true},
    {"a hard link to a file elsewhere", [](auto& draft) { fs::create_hard_link(madeElsewhere(), draft); }, true},
    {"a link to a file elsewhere", [](auto& draft) { fs::create_symlink(madeElsewhere(), draft); }, false},
    {"a link to nothing", [](auto& draft) { fs::create_symlink(nothingElsewhere(), draft); }, false},
    {"a named pipe", [](auto& draft) { EXPECT_EQ(::mkfifo(draft.c_str(), 0644), 0); }, false},
    {"a folder", [](auto& draft) { fs::create_directory(draft); }, false},
};

} // namespace

std::span<const DraftObstacle> draftObstacles() {
    return kObstacles;
}

void expectNothingWrittenElsewhere() {
    if (fs::exists(elsewhere() + "file")) {
        EXPECT_EQ(FileSystem::shared().read(elsewhere() + "file"), "elsewhere");
    }
    // The status is taken without following links, so even a dangling link at that name would
    // count as something written.
    EXPECT_FALSE(fs::exists(fs::symlink_status(nothingElsewhere())));
}

// A non-blocking open for reading returns at once though no writer exists. From then on, opening
// the pipe for writing does not block either.
PipeReader::PipeReader(const std::string& path)
    : descriptor_(fs::is_fifo(fs::symlink_status(path)) ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1) {}

PipeReader::~PipeReader() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void forEachDraftObstacle(const std::string& path, const std::function<bool()>& write) {
    const std::string draft = path + ".tmp";
    for (const auto& [what, put, plainFile] : draftObstacles()) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(FileSystem::shared().write(path, "old"));
        put(draft);
        const fs::file_type before = fs::symlink_status(draft).type();
        {
            const PipeReader reader(draft);
            EXPECT_EQ(write(), plainFile);
        }
        EXPECT_EQ(FileSystem::shared().kindAt(path), engine::PathKind::File);
        EXPECT_EQ(FileSystem::shared().read(path), plainFile ? "new" : "old");
        expectNothingWrittenElsewhere();
        EXPECT_EQ(fs::symlink_status(draft).type(), plainFile ? fs::file_type::not_found : before);
        // Removes a link itself and not its target. The place must be free, since creating a link,
        // pipe or folder there would otherwise fail for the next obstacle.
        fs::remove_all(draft);
        fs::remove_all(dataFolder() + "elsewhere");
    }
}

} // namespace test
