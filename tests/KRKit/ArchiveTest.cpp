/*
 * Exercises the keyed archive from both ends: the game code saves and loads dictionaries, and a
 * Python script reads or writes the same file with the same key. Other tests cut, replace or block
 * the archive and its .bk copy, then check both what a load gives and which events reach the fake
 * Java side. The choice between the two copies is also tested as a plain table, which needs no
 * files. Base64 coding is checked by itself at the end.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "KRKit/Archive/KRArchiveCopies.h"
#include "KRKit/Archive/KRBase64Encode.h"
#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "KRKit/Date/KRDate.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/files/FileSystem.h"
#include "tests/support/FakeJava.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using namespace korvane;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives each test its own archive, named after the test, with helpers that reduce saving and
// loading to one name.
class Archive : public testing::Test {
protected:
    static constexpr const char* kKey = "open-sesame";

    bool save(const std::string& name) {
        Dictionary root;
        root.setString("name", name);
        return KRKeyedArchiver::archiveDictionarytoFile(&root, kKey, path);
    }

    /// The saved name, or how reading ended without one.
    std::string load(const char* key = kKey) {
        // Success and content are separate answers: with no archive at all, ok is true and the
        // root null, which reads as "nothing", while an unreadable archive leaves ok false.
        bool ok = false;
        const Dictionary* root = KRKeyedArchiver::unarchiveFromFile(key, path, &ok);
        return !ok ? "failed" : root ? root->valueForKey("name")->str() : "nothing";
    }

    /// Runs the independent implementation on the archive and on `json`, which is its input or its output.
    bool runScript(const std::string& verb, const std::string& redirection) {
        const std::string script = test::sourceFolder() + "tests/support/archive.py";
        // The redirection ties the script's output (">") or input ("<") to the json file. The
        // quotes keep a path with spaces in one piece for the shell.
        const std::string command =
            "python3 '" + script + "' " + verb + " " + kKey + " '" + path + "' " + redirection + " '" + json + "'";
        return std::system(command.c_str()) == 0;
    }

    FileSystem& files = FileSystem::shared();
    // Members are initialised in the order of declaration, so path must stay ahead of backup and
    // json, which are built from it.
    const std::string path = test::dataFolder() + testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string backup = path + ".bk";
    const std::string json = path + ".json";
    test::FakeJava java;
};

TEST_F(Archive, AnIndependentScriptReadsWhatTheGameWrites) {
    KRCoder* coder = KRCoder::create();
    // 1 << 40 does not fit in 32 bits, so a narrowing anywhere on the way would change the number.
    coder->encodeInt64ForKey(1LL << 40, "big");
    coder->encodeBoolForKey(true, "yes");
    coder->encodeStringForKey(String::create("é\n<"), "text");
    // A null object writes no key, which is why "absent" does not appear in the expected text.
    coder->encodeObjectForKey(nullptr, "absent");
    Array* list = Array::create();
    list->add(Number::create(3));
    list->add(KRDate::createWithSecondsSince1970(1.5));
    // An empty coder leaves no element behind: three are added, two are read back.
    list->add(KRCoder::create());
    coder->getEncodeDic()->set("list", list);

    ASSERT_TRUE(KRKeyedArchiver::archiveDictionarytoFile(coder->getEncodeDic(), kKey, path));
    ASSERT_TRUE(runScript("read", ">"));
    // The keys come in the order in which they were encoded. The date appears as a KRCoder wrapper
    // around its seconds, the form that the next test feeds back in.
    EXPECT_EQ(files.read(json), R"({"big": 1099511627776, "yes": true, "text": "\u00e9\n<", "list": )"
                                R"([3, {"CodingClass": "KRCoder", "CodingValue": {"seconds": 1.5}}]})"
                                "\n");
}

TEST_F(Archive, TheGameReadsWhatAnIndependentScriptWrites) {
    files.write(json, R"({"count": 3, "text": "中😀", "other": {"CodingClass": "Other", "CodingValue": {}},
                          "list": [{"CodingClass": "KRCoder", "CodingValue": {"seconds": 1700000001.5}}]})");
    ASSERT_TRUE(runScript("write", "<"));

    const KRCoder* coder = KRCoder::create(KRKeyedArchiver::unarchiveFromFile(kKey, path));
    ASSERT_EQ(coder->decodeFloatForKey("count"), 3);
    EXPECT_EQ(coder->decodeStringForKey("text")->str(), "中😀");
    // A text that is not a number gives the caller's default.
    EXPECT_EQ(coder->decodeIntForKey("text", 7), 7);
    // Only the class name KRCoder is turned into a coder here; "Other" stays a plain dictionary
    // with its two entries, CodingClass and CodingValue.
    EXPECT_EQ(coder->decodeDictionaryForKey("other")->size(), 2u);

    KRDate date;
    date.initWithCoder(coder->decodeArrayForKey("list")->at<KRCoder>(0));
    EXPECT_EQ(date.getSecondsSince1970(), 1700000001.5);
}

TEST_F(Archive, ADamagedFileIsRestoredFromItsBackup) {
    EXPECT_EQ(load(), "nothing");
    ASSERT_TRUE(save("first"));
    // Keeps the first 80 bytes, as if writing had stopped half way. The .bk from the same save is
    // still whole.
    files.write(path, files.read(path)->substr(0, 80));

    EXPECT_EQ(load(), "first");
    // The load does more than return the backup's content: it also writes it over the damaged
    // file.
    EXPECT_EQ(files.read(path), files.read(backup));
    EXPECT_THAT(java.takeCalls(),
                ElementsAre("event(KRKeyedArchiverException, [UnarchiveException], [ReadToDictionaryError])"));
}

TEST_F(Archive, ReportsWhyItCannotBeRead) {
    ASSERT_TRUE(save("first"));
    EXPECT_EQ(load("wrong key"), "failed");
    // A wrong key ends in one event, with no attempt at the backup reported.
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("[DecodeJsonError]")));

    // This parses as a plist but lacks the archive's content. The load fails at once although the
    // .bk from the save is whole, unlike with a file that cannot be parsed.
    files.write(path, "<plist><dict/></plist>");
    EXPECT_EQ(load(), "failed");
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("[ReadFromDictionaryError]")));

    // With both copies unreadable, the events tell the steps in order: the file fails, a backup is
    // there but no help, and the reason why.
    files.write(path, "");
    files.write(backup, "junk");
    EXPECT_EQ(load(), "failed");
    EXPECT_THAT(java.takeCalls(),
                ElementsAre(HasSubstr("[ReadToDictionaryError]"), HasSubstr("[BackupFileExistButFailed]"),
                            HasSubstr("[ReadBackupToDictionaryError]")));
}

TEST_F(Archive, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(save("old"));
    // A save writes the .bk first and then the file, and each step has its own event. Whichever
    // write fails, the file itself still holds "old".
    for (const auto& [failing, event] : {std::pair(backup, "[SaveToFileError]"), {path, "[CopyToFileError]"}}) {
        // False makes the step fail. The name is copied into the lambda because the injector stays
        // installed after this round's variables are gone.
        files.setFaultInjector([failing = failing](FileStep step, const std::string& file) {
            return step != FileStep::Write || file != failing;
        });
        EXPECT_FALSE(save("new"));
        EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr(event)));
        EXPECT_EQ(load(), "old");
    }
    files.setFaultInjector({});

    Dictionary unwritable;
    // JSON has no infinity, so encoding fails and the saved archive is left as it was.
    unwritable.set("time", KRNumber::create(INFINITY));
    EXPECT_FALSE(KRKeyedArchiver::archiveDictionarytoFile(&unwritable, kKey, path));
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("[JsonEncodeError]")));
    EXPECT_EQ(load(), "old");
}

// Feeds planCopies with facts about the two copies: what stands there, its time, and whether it is
// whole.
TEST(ArchiveCopies, TheLaterWholeCopyGoesOnAndEveryOtherIsSetAsideBeforeAWriteGoesOverIt) {
    using enum KRCopyKind;
    using enum KRCopyFate;
    using From = KRCopiesPlan::From;
    using Read = KRCopiesPlan::BackupRead;
    const auto whole = [](std::int64_t time) { return KRCopySeen{File, time, true}; };
    const auto damaged = [](std::int64_t time) { return KRCopySeen{File, time, false}; };
    const KRCopySeen missing, unusable{Unusable}, wholeWithoutTime{File, std::nullopt, true};
    // A plan names the copy to go on with, then the fate of the file, then that of the .bk. A
    // whole file of time 1 beside a .bk of time 2 gives Backup, Kept, Stays. Equal times with
    // different bytes are decided the same way, whereas a file whose time cannot be read wins over
    // the .bk. A whole copy that loses is Kept, an unusable one Damaged.
    const struct {
        const char* what;
        KRCopySeen file, backup;
        bool sameBytes;
        KRCopiesPlan plan;
    } cases[] = {
        {"nothing saved", missing, missing, false, {}},
        {"a whole file alone", whole(1), missing, false, {From::File}},
        {"a whole file and its equal .bk", whole(1), whole(1), true, {From::File}},
        {"a later .bk", whole(1), whole(2), false, {From::Backup, Kept, Stays, true, Read::AsLaterSave}},
        {"times that cannot tell", whole(1), whole(1), false, {From::Backup, Kept, Stays, true, Read::AsLaterSave}},
        {"a file put back by hand", whole(2), whole(1), false, {From::File, Stays, Kept}},
        {"a time that cannot be read", wholeWithoutTime, whole(2), false, {From::File, Stays, Kept}},
        {"an older damaged .bk", whole(2), damaged(1), false, {From::File, Stays, Damaged}},
        {"a later damaged .bk", whole(1), damaged(2), false, {From::File, Stays, Damaged, false, Read::AsLaterSave}},
        {"a link at the .bk of a whole file", whole(1), unusable, false, {From::File, Stays, Damaged}},
        {"a link at the .bk of a damaged file",
         damaged(1),
         unusable,
         false,
         {From::Nothing, Damaged, Damaged, false, Read::AsBackup}},
        {"a damaged file", damaged(2), whole(1), false, {From::Backup, Damaged, Stays, true, Read::AsBackup}},
        {"a folder at the file", unusable, whole(1), false, {From::Backup, Damaged, Stays, true, Read::AsBackup}},
        {"a .bk alone", missing, whole(1), false, {From::Backup, Stays, Stays, true, Read::AsBackup}},
        {"a damaged file alone", damaged(1), missing, false, {From::Nothing, Damaged, Stays, false, Read::AsBackup}},
    };
    for (const auto& [what, file, backup, sameBytes, plan] : cases) {
        EXPECT_EQ(planCopies(file, backup, sameBytes), plan) << what;
    }
}

TEST_F(Archive, ALinkAtTheBackupIsNeverReadThroughAndIsSetAside) {
    const std::string elsewhere = test::dataFolder() + "elsewhere";
    for (const bool wholeFile : {true, false}) {
        SCOPED_TRACE(wholeFile ? "beside a whole file" : "beside a damaged file");
        ASSERT_TRUE(save("linked"));
        // The link will lead to a whole archive under the right key, so reading through it would
        // succeed and give "linked" instead of the expected names.
        std::filesystem::rename(path, elsewhere);
        ASSERT_TRUE(save("own"));
        if (!wholeFile) files.write(path, "<plist>");
        // create_symlink fails where something already stands, so the real backup has to go first.
        std::filesystem::remove(backup);
        std::filesystem::create_symlink(elsewhere, backup);
        const auto linked = files.read(elsewhere);

        KRArchiveCopies copies(path, kKey, [](const Dictionary* root) { return root != nullptr; });
        const Dictionary* root = copies.read();
        EXPECT_EQ(root ? root->valueForKey("name")->str() : "none", wholeFile ? "own" : "none");
        // The link itself is moved to the .damaged name, and the next check shows that its target
        // was neither moved nor changed.
        EXPECT_TRUE(std::filesystem::is_symlink(backup + ".damaged"));
        EXPECT_EQ(files.read(elsewhere), linked);
        // The second round must start without the .damaged link and the copies of the first, but
        // with a folder to save into.
        std::filesystem::remove_all(test::dataFolder());
        std::filesystem::create_directory(test::dataFolder());
    }
}

TEST(Base64, PadsAndForgivesAsTheFormatExpects) {
    for (const auto& [bytes, text] : {std::pair("f", "Zg=="), {"fo", "Zm8="}, {"foo\xff", "Zm9v/w=="}}) {
        EXPECT_EQ(KRBase64Encode::encode(bytes), text);
        EXPECT_EQ(KRBase64Encode::decode(text), bytes);
    }
    // The line break and the byte E4 are skipped. "Zm9v" gives "foo", "Zg" before the "=" gives
    // "f", and what follows the padding is ignored.
    EXPECT_EQ(KRBase64Encode::decode("Zm\n9v\xe4"
                                     "Zg=Zm9v"),
              "foof");
    // Without padding the unfinished last group is dropped.
    EXPECT_EQ(KRBase64Encode::decode("Zm9vZg"), "foo");
    // One character before the padding carries 6 bits, less than a byte, so this is an error.
    EXPECT_FALSE(KRBase64Encode::decodeBase64("Zm9vZ="));
}

} // namespace
