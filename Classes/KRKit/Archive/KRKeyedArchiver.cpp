#include "KRKit/Archive/KRKeyedArchiver.h"

#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Archive/KREncryptRC4.h"
#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/Json/KRJSON.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

using namespace engine;

namespace korvane {
namespace {

constexpr const char* kCipherEntry = "kKRKeyedArchiverKey";

std::string backupOf(const std::string& path) {
    return path + ".bk";
}

void report(const char* operation, const char* failure) {
    KRUmengHelper::event("KRKeyedArchiverException", {{operation, failure}});
}

bool failToArchive(const char* failure) {
    report("ArchiveException", failure);
    return false;
}

Dictionary* failToUnarchive(const char* failure) {
    report("UnarchiveException", failure);
    return nullptr;
}

/// The property list of an archive, from its backup if need be.
const Dictionary* readEnvelope(const std::string& path) {
    if (const Dictionary* envelope = plist::readDictionary(path)) return envelope;
    failToUnarchive("ReadToDictionaryError");

    const std::string backup = backupOf(path);
    if (const Dictionary* envelope = plist::readDictionary(backup)) {
        KRKeyedArchiver::copyFileWithPosixWay(backup, path);
        return envelope;
    }
    if (FileSystem::shared().exists(backup)) failToUnarchive("BackupFileExistButFailed");
    return failToUnarchive("ReadBackupToDictionaryError");
}

Dictionary* readArchive(std::string_view key, const std::string& path) {
    const Dictionary* envelope = readEnvelope(path);
    if (!envelope) return nullptr;

    const std::string& cipher = envelope->valueForKey(kCipherEntry)->str();
    if (cipher.empty()) return failToUnarchive("ReadFromDictionaryError");

    const std::string json = KREncryptRC4::decrypt(cipher, key);
    const auto* root = dynamic_cast<Dictionary*>(KRJSON().objectWithString(json.c_str()));
    return root ? KRCoder::getDecodeDictionary(root) : failToUnarchive("DecodeJsonError");
}

} // namespace

bool KRKeyedArchiver::archiveDictionarytoFile(const Dictionary* dictionary, std::string_view key,
                                              const std::string& path) {
    if (!dictionary || key.empty() || path.empty()) {
        log("KRKeyedArchiver::archiveDictionarytoFile param can't be NULL");
        return false;
    }

    const String* json = KRJSON().stringWithObject(KRCoder::getEncodeDictionary(dictionary));
    if (!json) {
        log("Json encode error");
        return failToArchive("JsonEncodeError");
    }

    Dictionary envelope;
    envelope.setString(kCipherEntry, KREncryptRC4::encrypt(json->str(), key));
    if (!plist::write(envelope, backupOf(path))) return failToArchive("SaveToFileError");
    return copyFileWithPosixWay(backupOf(path), path) || failToArchive("CopyToFileError");
}

Dictionary* KRKeyedArchiver::unarchiveFromFile(std::string_view key, const std::string& path, bool* ok) {
    const bool exists = FileSystem::shared().exists(path);
    Dictionary* root = exists ? readArchive(key, path) : nullptr;
    if (ok) *ok = root || !exists;
    return root;
}

bool KRKeyedArchiver::copyFileWithPosixWay(const std::string& source, const std::string& destination) {
    const auto bytes = FileSystem::shared().read(source);
    return bytes && !destination.empty() && FileSystem::shared().write(destination, *bytes);
}

bool KRKeyedArchiver::copyFile(const std::string& source, const std::string& destination) {
    return !source.empty() && !destination.empty() && KRJniKeyedArchiverCopyFile(source, destination);
}

} // namespace korvane
