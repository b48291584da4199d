/*
 * Writes dictionaries to enciphered archive files and reads them back. Writing passes through
 * KRCoder, JSON, RC4 with Base64, and a property list; reading undoes these steps in reverse, and
 * each stage that fails has its own failure name. The backup is written first and then copied over
 * the archive, and the reader may restore the archive from it. The file-local helpers separate
 * finding an envelope from deciphering it, so that the public readers differ only in whether they
 * turn to the backup.
 */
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

void report(const char* operation, const char* failure) {
    KRUmengHelper::event("KRKeyedArchiverException", {{operation, failure}});
}

// Returns false, as failToUnarchive returns null, so that a caller can report and leave in a
// single return statement.
bool failToArchive(const char* failure) {
    report("ArchiveException", failure);
    return false;
}

Dictionary* failToUnarchive(const char* failure) {
    report("UnarchiveException", failure);
    return nullptr;
}

/// The property list of an archive.
const Dictionary* readEnvelope(const std::string& path) {
    if (const Dictionary* envelope = plist::readDictionary(path)) return envelope;
    return failToUnarchive("ReadToDictionaryError");
}

/// The property list of an archive's backup, once the archive itself has failed.
const Dictionary* readBackupEnvelope(const std::string& path) {
    const std::string backup = KRKeyedArchiver::backupPathOf(path);
    if (const Dictionary* envelope = plist::readDictionary(backup)) return envelope;
    // A backup that exists but cannot be parsed sends two events, this one and the general one
    // below; a backup that is absent sends only the latter.
    if (FileSystem::shared().exists(backup)) failToUnarchive("BackupFileExistButFailed");
    return failToUnarchive("ReadBackupToDictionaryError");
}

/// The property list of an archive, from its backup if need be.
const Dictionary* readEnvelopeOrBackup(const std::string& path) {
    if (const Dictionary* envelope = readEnvelope(path)) return envelope;
    const Dictionary* envelope = readBackupEnvelope(path);
    // The archive is overwritten only after the backup has parsed. The result of the copy is
    // ignored, since the envelope is already in memory and can be returned either way.
    if (envelope) KRKeyedArchiver::copyFileWithPosixWay(KRKeyedArchiver::backupPathOf(path), path);
    return envelope;
}

// Sends no event itself, which lets open use it quietly; openEnvelope adds the report for the file
// readers.
KRKeyedArchiver::Opened decipher(const Dictionary& envelope, std::string_view key) {
    const std::string& cipher = envelope.valueForKey(kCipherEntry)->str();
    if (cipher.empty()) return {nullptr, "ReadFromDictionaryError"};

    const std::string json = KREncryptRC4::decrypt(cipher, key);
    const auto* root = dynamic_cast<Dictionary*>(KRJSON().objectWithString(json.c_str()));
    // RC4 has no check of its own, so a wrong key shows up only here, as bytes that do not parse
    // to a JSON dictionary.
    if (!root) return {nullptr, "DecodeJsonError"};
    return {KRCoder::getDecodeDictionary(root), nullptr};
}

Dictionary* openEnvelope(const Dictionary& envelope, std::string_view key) {
    const KRKeyedArchiver::Opened opened = decipher(envelope, key);
    return opened.root ? opened.root : failToUnarchive(opened.failure);
}

// The function passed as envelopeOf decides whether the backup may step in. It is called only for
// an existing file, and it covers only a failed property list: an envelope that parses but cannot
// be deciphered gives null without a look at the backup.
Dictionary* unarchive(std::string_view key, const std::string& path, bool* ok,
                      const Dictionary* (*envelopeOf)(const std::string&)) {
    const bool exists = FileSystem::shared().exists(path);
    const Dictionary* envelope = exists ? envelopeOf(path) : nullptr;
    Dictionary* root = envelope ? openEnvelope(*envelope, key) : nullptr;
    // A missing file counts as success with nothing to read, so a first start can be told from a
    // damaged archive.
    if (ok) *ok = root || !exists;
    return root;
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
    // The backup goes first: if this write fails, the archive itself has not been touched. In the
    // other order a failure could damage the archive while the backup was still old.
    if (!plist::write(envelope, backupPathOf(path))) return failToArchive("SaveToFileError");
    return copyFileWithPosixWay(backupPathOf(path), path) || failToArchive("CopyToFileError");
}

Dictionary* KRKeyedArchiver::unarchiveFromFile(std::string_view key, const std::string& path, bool* ok) {
    return unarchive(key, path, ok, readEnvelopeOrBackup);
}

Dictionary* KRKeyedArchiver::unarchiveFileAlone(std::string_view key, const std::string& path, bool* ok) {
    return unarchive(key, path, ok, readEnvelope);
}

std::string KRKeyedArchiver::backupPathOf(const std::string& path) {
    return path + ".bk";
}

KRKeyedArchiver::Opened KRKeyedArchiver::open(std::string_view bytes, std::string_view key, std::string_view name) {
    // The cast covers two failures at once: bytes that do not parse, and a property list whose
    // root is not a dictionary.
    const auto* envelope = dynamic_cast<const Dictionary*>(plist::parse(bytes, name));
    return envelope ? decipher(*envelope, key) : Opened{nullptr, "ReadToDictionaryError"};
}

void KRKeyedArchiver::reportUnarchiveFailure(const char* failure) {
    failToUnarchive(failure);
}

// Reads the source completely before writing, so an unreadable source leaves the destination as it
// is.
bool KRKeyedArchiver::copyFileWithPosixWay(const std::string& source, const std::string& destination) {
    const auto bytes = FileSystem::shared().read(source);
    return bytes && !destination.empty() && FileSystem::shared().write(destination, *bytes);
}

bool KRKeyedArchiver::copyFile(const std::string& source, const std::string& destination) {
    return !source.empty() && !destination.empty() && KRJniKeyedArchiverCopyFile(source, destination);
}

} // namespace korvane
