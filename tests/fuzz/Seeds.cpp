// Writes the starting corpus of every fuzz target into FOLDER/TARGET/, made by the game's own writers.
// Usage: fuzz_seeds FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BuildSettings.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Archive/KREncryptRC4.h"
#include "KRKit/Featured/KRAdKitHelper.h"
#include "KRKit/Json/KRJSON.h"
#include "engine/core/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;
using namespace korvane;

namespace {

// Set by main() before any seed is written.
std::filesystem::path corpus;

void writeSeed(const char* target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(corpus / target);
    std::ofstream(corpus / target / name, std::ios::binary) << bytes;
}

std::string jsonOf(const Object* root) {
    const String* text = KRJSON().stringWithObject(root);
    // A tree that the writer refuses becomes an empty seed instead of a crash.
    return text ? text->str() : "";
}

Dictionary* game(const char* id, const char* name, double price, bool isNew) {
    auto* entry = Dictionary::create();
    // The first entry is spelled out as a pair so that the compiler can deduce the type of the
    // whole list.
    for (const auto& [key, value] : {std::pair{"AppID", id},
                                     {"Name", name},
                                     {"NameZh", name},
                                     {"IconUrl", "http://featured.invalid/icon.png"},
                                     {"BundleID", "org.example"},
                                     {"AppUrl", "http://featured.invalid/app"},
                                     {"IconVersion", "2"}}) {
        entry->setString(key, value);
    }
    // to_string() always gives six decimals, so 0.99 is stored as the text "0.990000".
    entry->setString("Price", std::to_string(price));
    entry->setString("IsNew", isNew ? "1" : "0");
    entry->setString("AppType", "1");
    return entry;
}

void writeFeaturedSeeds() {
    auto* games = Array::create();
    games->add(game("101", "Orchard", 0.99, true));
    // The name contains quotes and a real backslash followed by u00e9, not the letter é, so the
    // writer has to escape both characters.
    games->add(game("102", "Lantern \"Deluxe\" \\u00e9", 12.5, false));
    auto* list = Dictionary::create();
    list->set("FeaturedGames", games);
    writeSeed("featured", "list.json", jsonOf(list));
    writeSeed("featured", "empty.json", R"({"FeaturedGames": []})");
}

void writeJsonSeeds() {
    // In a raw string the escapes stay as they are, so it is the reader that must decode them,
    // including the surrogate pair.
    writeSeed("json", "values.json",
              R"({"a": [1, -2.5e3, 0.125, true, false, null], "b": {"c": "x\n\u00e9\ud83d\ude00"}})");
    writeSeed("json", "nested.json", "[[[[{}]]], [], \"\\\"\\\\\\/\\b\\f\\r\\t\"]");
}

void writePropertyListSeeds() {
    const char* header = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)";
    // Written by hand to cover the scalar tags, an entity and empty containers; the second seed
    // shows the form that the serializer itself produces.
    writeSeed("plist", "scalars.plist",
              std::string(header) +
                  "<dict><key>n</key><integer>3</integer><key>r</key><real>0.5</real>"
                  "<key>t</key><true/><key>f</key><false/><key>s</key><string>a &amp; b</string>"
                  "<key>e</key><array/><key>d</key><dict/></dict></plist>");
    auto* root = Array::create();
    root->add(String::create("one"));
    auto* inner = Dictionary::create();
    inner->setString("key", "value");
    root->add(inner);
    writeSeed("plist", "written.plist", plist::serialize(*root).value_or(""));
}

/// Each archive goes in twice: as the file, and as the text that the file enciphers. `kind` is the save target's
/// choice of archive.
void writeArchiveSeeds(const std::string& name, char kind, const std::string& file, const char* key) {
    const std::string bytes = FileSystem::shared().read(FileSystem::shared().getWritablePath() + file).value_or("");
    // The cast gives null when the file does not parse or its root is no dictionary; the cipher is
    // then empty.
    const auto* envelope = dynamic_cast<const Dictionary*>(plist::parse(bytes, file));
    const std::string cipher = envelope ? envelope->valueForKey("kKRKeyedArchiverKey")->str() : "";
    const std::string json = KREncryptRC4::decrypt(cipher, key);
    // The leading byte follows the save target's choice: kind 0 gives 0 for the file and 1 for the
    // text, kind 1 gives 2 and 3. The target gets the archive back from the byte halved and the
    // form from its lowest bit.
    writeSeed("save", name + ".file", static_cast<char>(2 * kind) + bytes);
    writeSeed("save", name + ".json", static_cast<char>(2 * kind + 1) + json);
    // The same contents also feed the two parser targets, without the leading byte, which those
    // would take as part of the document.
    writeSeed("json", name + ".json", json);
    writeSeed("plist", name + ".plist", bytes);
}

void writeSave(const std::string& name, int unlockedLevel, int coins) {
    DataSource store;
    store.getGameUser()->setUnlockLevel(unlockedLevel);
    store.getGameUser()->setCoin(coins);
    // The archive has to be on disk first, because writeArchiveSeeds() reads it back from the
    // writable folder.
    store.save();
    writeArchiveSeeds(name, 0, "userdata.bin", settings::kSaveKey);
}

void writeKitArchive() {
    const auto kit = makeOwned<KRAdKitHelper>();
    Vector<KRAdUnit> units;
    for (const char* id : {"201", "202", "203"}) units.emplace_back(KRAdUnit::create(game(id, "Game", 1.5, true)));
    // Clicks on one unit and counts a display of another, so that the saved archive holds records
    // and not just empty lists.
    kit->clickedToInstallAdUnit(KRAdType::Featured, units[1]);
    kit->addDisplayTimes(units[0]);
    kit->didLoadFeatureList(units);
    kit->save();
    writeArchiveSeeds("featured-kit", 1, "kradkitdata.bin", settings::kAdKitKey);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    corpus = argv[1];
    fuzz::quietLog();
    // The same fixed time as in the save target, so the seeds do not depend on the day they are
    // made.
    Clock::setSource([] { return 1.7e9; });
    // Must come before the archive writers, which save into the writable folder and read from it;
    // the corpus folder receives only the finished seeds.
    FileSystem::shared().setWritablePath(fuzz::scratchFolder());

    writeJsonSeeds();
    writePropertyListSeeds();
    writeFeaturedSeeds();
    writeSave("new-player", 1, 0);
    writeSave("level-30", 30, 12000);
    writeKitArchive();
    return 0;
}
