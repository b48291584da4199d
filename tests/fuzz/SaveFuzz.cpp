// The two archives of the writable folder as the game loads them: the save, and the featured games' record of what
// the player was shown and went to install. Both come from damaged files and from any contents that decipher.
//
// The first byte of an input chooses: its lowest bit, whether the rest is the file as it stands or the text that the
// file enciphers, so that mutations reach the records instead of dying in the cipher; the next bit, which archive.

#include <filesystem>

#include "BuildSettings.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Archive/KREncryptRC4.h"
#include "KRKit/Featured/KRAdKitHelper.h"
#include "engine/core/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

namespace {

struct Archive {
    const char* file;
    const char* key;
    /// Loads the file, and saves what was loaded.
    void (*loadAndSave)();
};

const Archive kArchives[] = {
    {"userdata.bin", settings::kSaveKey, [] { DataSource().save(); }},
    {"kradkitdata.bin", settings::kAdKitKey,
     [] {
         const auto kit = makeOwned<korvane::KRAdKitHelper>();
         kit->check();
         kit->hasRewardFeatureAds();
         kit->save();
     }},
};

std::string folder;

std::string enveloped(const std::string& json, const char* key) {
    Dictionary envelope;
    envelope.setString("kKRKeyedArchiverKey", korvane::KREncryptRC4::encrypt(json, key));
    return plist::serialize(envelope).value_or("");
}

std::string loadAndSave(const Archive& archive) {
    archive.loadAndSave();
    return FileSystem::shared().read(folder + archive.file).value_or("");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    Clock::setSource([] { return 1.7e9; });
    folder = fuzz::scratchFolder();
    FileSystem::shared().setWritablePath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A backup left by the last input would stand in for a damaged file.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);

    const Archive& archive = kArchives[data[0] / 2 % 2];
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    FileSystem::shared().write(folder + archive.file, data[0] % 2 ? enveloped(rest, archive.key) : rest);

    const std::string saved = loadAndSave(archive);
    if (saved.empty()) fuzz::fail("the records could not be saved");
    if (loadAndSave(archive) != saved) fuzz::fail("an archive changes when it is loaded again");
    fuzz::endFrame();
    return 0;
}
