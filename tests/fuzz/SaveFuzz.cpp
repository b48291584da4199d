// The save file as the game loads it at start-up, from damaged files and from any contents that decipher.
//
// The first byte of an input chooses its kind: even, the rest is the file as it stands; odd, the rest is the text
// that the file enciphers, so that mutations reach the records instead of dying in the cipher.

#include "BuildSettings.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Archive/KREncryptRC4.h"
#include "engine/core/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "tests/fuzz/FuzzSupport.h"

#include <filesystem>

using namespace engine;

namespace {

std::string folder;

std::string savePath() {
    return folder + "userdata.bin";
}

std::string enveloped(const std::string& json) {
    Dictionary envelope;
    envelope.setString("kKRKeyedArchiverKey", korvane::KREncryptRC4::encrypt(json, settings::kSaveKey));
    return plist::serialize(envelope).value_or("");
}

/// The file that the records write after loading.
std::string loadAndSave() {
    DataSource store;
    store.save();
    return FileSystem::shared().read(savePath()).value_or("");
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

    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    FileSystem::shared().write(savePath(), data[0] % 2 ? enveloped(rest) : rest);

    const std::string saved = loadAndSave();
    if (saved.empty()) fuzz::fail("the records could not be saved");
    if (loadAndSave() != saved) fuzz::fail("a save changes when it is loaded again");
    fuzz::endFrame();
    return 0;
}
