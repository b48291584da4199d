/*
 * Checks property lists and the file system beneath them, with real files in a test folder. Lists
 * go from text to objects, to disk and back, and damaged ones must end in null and a log line. The
 * file tests make chosen steps of a write or rename fail through an injector and then look at what
 * is left on disk. Others cover links, moves and the order of search paths.
 */
#include "engine/files/PropertyList.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/files/FileSystem.h"
#include "tests/support/DraftObstacles.h"
#include "tests/support/Stage.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Holds what a careless reader loses: escaped characters, a string that is only a space, and an
// empty dictionary with white space inside.
const std::string kSample = R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
    <key>z</key><string>a &lt;b&gt; &amp; é</string>
    <key>blank</key><string> </string>
    <key>list</key><array><integer>7</integer><real>0.5</real><true/><false/><dict>
    </dict></array>
</dict></plist>)";

} // namespace

TEST(PropertyList, LoadsScalarsAsStringsAndWritesThemBack) {
    const std::string path = test::dataFolder() + "sample.plist";
    // Reading back what was written tests both directions, so an error in escaping on either side
    // shows in the strings below.
    ASSERT_TRUE(plist::write(*plist::parse(kSample, "sample"), path));

    const Dictionary* root = plist::readDictionary(path);
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(root->keys(), ElementsAre("z", "blank", "list"));
    EXPECT_EQ(root->valueForKey("z")->str(), "a <b> & é");
    EXPECT_EQ(root->valueForKey("blank")->str(), " ");
    const Array* list = root->get<Array>("list");
    std::vector<std::string> scalars;
    for (int i = 0; i < 4; ++i) scalars.push_back(list->at<String>(i)->str());
    // Numbers and booleans all arrive as strings, with true as 1 and false as 0.
    EXPECT_THAT(scalars, ElementsAre("7", "0.5", "1", "0"));
    EXPECT_TRUE(list->at<Dictionary>(4)->empty());
    // The root is a dictionary, so asking for an array gives null and not an object of the wrong
    // type.
    EXPECT_EQ(plist::readArray(path), nullptr);
}

TEST(PropertyList, ADamagedListIsNullAndOneLogLine) {
    std::vector<std::string> damaged = {"<plist><dict><key>a</key></dict></plist>",
                                        "<plist><dict><string>a</string><string>b</string></dict></plist>",
                                        "<plist><array><what/></array></plist>",
                                        "<plist><array>text</array></plist>",
                                        "<dict/>",
                                        "<plist/>",
                                        std::string(100, '\0')};
    // Every cut of the sample, from nothing up to all but its last character, lacks a complete
    // closing tag and has to be refused.
    for (std::size_t length = 0; length < kSample.size(); ++length) damaged.push_back(kSample.substr(0, length));
    std::string deep = "<plist>";
    // All the opening tags come first and then all the closing ones, so this text is well formed.
    // Only its depth of 100,000 can be the reason to refuse it, and the parser must do so without
    // exhausting the stack.
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100000; ++i) deep += tag;
    }
    damaged.push_back(deep + "</plist>");

    for (const std::string& xml : damaged) {
        test::LogCapture log;
        EXPECT_EQ(plist::parse(xml, "broken.plist"), nullptr) << xml.substr(0, 400);
        // Exactly one line for each list, and it names the source, so that a log tells which file
        // is damaged.
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("broken.plist")));
    }
}

TEST(FileSystem, AFailedWriteLeavesTheOldFileAndNothingElse) {
    FileSystem& files = FileSystem::shared();
    const std::string path = test::dataFolder() + "save";
    ASSERT_TRUE(files.write(path, "old"));
    for (FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        // The injector is asked at each step and fails the one for which it returns false.
        files.setFaultInjector([failing](FileStep step, const std::string&) { return step != failing; });
        EXPECT_FALSE(files.write(path, "new"));
        EXPECT_EQ(files.read(path), "old");
        // A single entry means that the draft of the failed write was cleaned up too, whichever
        // step failed.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test::dataFolder()), {}), 1);
    }
}

TEST(FileSystem, AWriteFollowsNothingThatStandsAtItsDraftsPlace) {
    const std::string path = test::dataFolder() + "save";
    // Each obstacle is set up around this callback, which reports whether the write got through.
    // Either outcome is accepted here, but success must be silent and failure must log one line.
    test::forEachDraftObstacle(path, [&] {
        test::LogCapture log;
        const bool written = FileSystem::shared().write(path, "new");
        EXPECT_THAT(log.lines,
                    testing::Conditional(written, testing::IsEmpty(), ElementsAre(HasSubstr("Cannot write"))));
        return written;
    });
}

TEST(FileSystem, RenamesThroughTheSeamAndTellsWhatStandsAtAPath) {
    FileSystem& files = FileSystem::shared();
    const std::string root = test::dataFolder();
    ASSERT_TRUE(files.write(root + "save", "new") && files.write(root + "kept", "old") &&
                files.makeFolder(root + "f/g"));
    // The target does not exist. The link still counts as Other and not as Nothing, because kindAt
    // looks at the link itself.
    std::filesystem::create_symlink(root + "nothing", root + "link");
    EXPECT_EQ(files.kindAt(root + "save"), PathKind::File);
    EXPECT_EQ(files.kindAt(root + "f"), PathKind::Other);
    EXPECT_EQ(files.kindAt(root + "link"), PathKind::Other);
    EXPECT_EQ(files.kindAt(root + "nothing"), PathKind::Nothing);

    files.setFaultInjector([](FileStep step, const std::string&) { return step != FileStep::Rename; });
    // After a refused rename both files keep their contents, so a caller may simply try again.
    EXPECT_FALSE(files.rename(root + "save", root + "kept"));
    EXPECT_EQ(files.read(root + "save"), "new");
    EXPECT_EQ(files.read(root + "kept"), "old");

    files.setFaultInjector({});
    // With the injector cleared, the rename replaces the file that stood at the target. A folder
    // takes its contents along, but cannot replace a file; moveOver exists for that.
    EXPECT_TRUE(files.rename(root + "save", root + "kept"));
    EXPECT_EQ(files.kindAt(root + "save"), PathKind::Nothing);
    EXPECT_EQ(files.read(root + "kept"), "new");
    EXPECT_TRUE(files.rename(root + "f", root + "h"));
    EXPECT_TRUE(files.isFolder(root + "h/g"));
    EXPECT_FALSE(files.rename(root + "h", root + "kept"));
}

TEST(FileSystem, MovesOverWhateverStandsInTheWayAndNeverThroughALink) {
    FileSystem& files = FileSystem::shared();
    const std::string root = test::dataFolder();
    const std::string from = root + "from", to = root + "to", outside = root + "outside";
    // Each file holds its own path as its text, so a read tells which file it came from. Folders
    // get an inner folder because an empty one would be easier to replace.
    const auto file = [&](const std::string& path) { ASSERT_TRUE(files.write(path, path)); };
    const auto folder = [&](const std::string& path) { ASSERT_TRUE(files.makeFolder(path + "/inner")); };
    const auto link = [&](const std::string& path) { std::filesystem::create_symlink(outside, path); };
    const struct {
        const char* what;
        std::function<void(const std::string&)> atFrom, atTo;
    } cases[] = {
        {"a file over a file", file, file},     {"a file over a folder", file, folder},
        {"a folder over a file", folder, file}, {"a folder over a folder", folder, folder},
        {"a file over a link", file, link},     {"a link over a file", link, file},
    };
    for (const auto& [what, atFrom, atTo] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(root);
        ASSERT_TRUE(files.makeFolder(root));
        file(outside);
        atFrom(from);
        atTo(to);
        // symlink_status does not follow links, so a moved link must arrive as a link.
        const auto moved = std::filesystem::symlink_status(from).type();

        EXPECT_TRUE(files.moveOver(from, to));
        EXPECT_EQ(files.kindAt(from), PathKind::Nothing);
        EXPECT_EQ(std::filesystem::symlink_status(to).type(), moved);
        // The target of the links is untouched: nothing was written or moved through them.
        EXPECT_EQ(files.read(outside), outside);
    }
}

TEST(FileSystem, TriesSearchPathsInOrderThenTheRoot) {
    FileSystem& files = FileSystem::shared();
    const std::string root = test::dataFolder();
    // Each file contains its own relative name, so the text that is read shows which folder won.
    for (const char* name : {"large/a", "small/a", "small/b", "b", "c"}) {
        ASSERT_TRUE(files.makeFolder(root + folderOf(name)) && files.write(root + name, name));
    }
    files.setPackageRoot(root);
    files.setSearchPaths({"large", "small"});

    // a is in both search folders and the first one listed wins. b is found in small before the
    // root, and c only in the root. A full path skips the search, and a folder does not count as a
    // file.
    EXPECT_EQ(files.read("a"), "large/a");
    EXPECT_EQ(files.read("b"), "small/b");
    EXPECT_EQ(files.read("c"), "c");
    EXPECT_EQ(files.read(root + "b"), "b");
    EXPECT_EQ(files.read("large"), std::nullopt);

    // One byte over the limit is enough for a read to give nothing.
    std::filesystem::resize_file(root + "c", FileSystem::kMaxFileSize + 1);
    EXPECT_EQ(files.read("c"), std::nullopt);
}
