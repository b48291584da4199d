/*
 * Remembers between bakes which key and stamp each output had. The file holds the sources' digest
 * on its first line and then an output, key and stamp per line, parted by tabs. The constructor
 * reads what save() wrote, and the two queries compare it with the files as they are now.
 */
#include "tools/bake/package/Ledger.h"

#include <algorithm>
#include <filesystem>

#include "tools/bake/Files.h"
#include "tools/bake/source/Words.h"

namespace bake {
namespace {

constexpr const char* kEnding = ".ledger";

} // namespace

Ledger::Ledger(std::string package) : package_(std::move(package)) {
    if (!std::filesystem::exists(package_ + kEnding)) return;
    const auto lines = split(readFile(package_ + kEnding), '\n');
    sourcesDigest = lines.front();
    for (const std::string& line : lines) {
        const auto fields = split(line, '\t');
        // Skips the digest's line and whatever is damaged. An output lost that way is merely not
        // fresh.
        if (fields.size() == 3) entries[fields[0]] = {fields[1], fields[2]};
    }
}

void Ledger::save() const {
    std::string text = sourcesDigest + "\n";
    for (const auto& [output, entry] : entries) text += output + "\t" + entry.key + "\t" + entry.stamp + "\n";
    writeFile(package_ + kEnding, text);
}

bool Ledger::isFresh(const std::string& output, const std::string& key) const {
    const auto found = entries.find(output);
    return found != entries.end() && found->second.key == key &&
           found->second.stamp == stampOf(package_ + "/" + output);
}

bool Ledger::isUpToDate(const std::string& digest) const {
    // The digest comes first, as it is cheaper than a stamp for every file. Each entry is checked
    // against its own key, so only its stamp can fail.
    return digest == sourcesDigest &&
           std::ranges::all_of(entries, [&](const auto& entry) { return isFresh(entry.first, entry.second.key); });
}

} // namespace bake
