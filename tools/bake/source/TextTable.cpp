/*
 * Loads topic files into a table of texts in which each entry has all languages. read first
 * gathers the entries of one file, where a [KEY] line opens an entry and the lines after it add
 * translations, then completes each and files it under the topic's name. Only complete entries
 * enter the table, and TextEntry::in relies on that when it uses its lookup unchecked.
 */
#include "tools/bake/source/TextTable.h"

#include <algorithm>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/source/Arabic.h"

namespace bake {
namespace {

TextEntry parseHeader(const SourceLine& line) {
    const auto close = line.text.find(']');
    if (close == std::string::npos) throw Error("expected [KEY]");
    TextEntry entry{line.text.substr(1, close - 1), line.place};
    for (const auto& [key, value] : parseParams(splitWords(line.text.substr(close + 1)))) {
        if (key == "list") {
            entry.lists = split(value, ',');
        } else if (key == "font") {
            entry.fonts = split(value, ',');
        } else if (key == "columns") {
            entry.columns = static_cast<int>(toNumber(value));
        } else {
            throw Error("a text takes list, font and columns, not '" + key + "'");
        }
    }
    return entry;
}

void addTranslation(TextEntry& entry, const SourceLine& line) {
    const auto [tag, text] = splitFirstWord(line.text);
    // Called just for the Error that an unknown tag causes.
    if (tag != "all") languageOf(tag);
    if (text.empty()) throw Error("the text is empty");
    if (!entry.texts.emplace(tag, withLineBreaks(text)).second) throw Error("'" + tag + "' is given twice");
}

void completeLanguages(TextEntry& entry) {
    const std::string common = textOr(entry.texts, "all");
    for (const Language& language : kLanguages) {
        // emplace leaves a given translation alone and fills a gap with the text of "all".
        // addTranslation refuses empty texts, so an empty one here means that both are lacking.
        if (entry.texts.emplace(language.tag, common).first->second.empty()) {
            throw Error("[" + entry.key + "] has no '" + std::string(language.tag) + "' translation");
        }
    }
}

} // namespace

const Language& languageOf(std::string_view tag) {
    const auto found = std::ranges::find(kLanguages, tag, &Language::tag);
    if (found == kLanguages.end()) throw Error("no language '" + std::string(tag) + "'");
    return *found;
}

std::string TextEntry::storedIn(const Language& language) const {
    return language.tag == "ar" && columns > 0 ? toVisualArabic(in(language), columns) : in(language);
}

void TextTable::read(const std::string& path) {
    std::vector<TextEntry> entries;
    for (const SourceLine& line : readLines(path)) {
        at(line.place, [&] {
            if (line.text.starts_with('[')) return entries.push_back(parseHeader(line));
            if (entries.empty()) throw Error("expected [KEY]");
            addTranslation(entries.back(), line);
        });
    }
    // Waits until all lines are read, because the translations of an entry, "all" included, may
    // come in any order.
    for (TextEntry& entry : entries) {
        at(entry.place, [&] {
            completeLanguages(entry);
            // On a clash emplace keeps the earlier entry and returns it, so the message can name
            // its place.
            const auto [other, isNew] = entries_.emplace(stemOf(path) + "." + entry.key, entry);
            if (!isNew) throw Error("[" + entry.key + "] is also at " + other->second.place);
        });
    }
}

// The reference stays valid through later calls of read, since a std::map does not move its
// entries.
const TextEntry& TextTable::get(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw Error("no text '" + name + "'");
    return found->second;
}

std::string withLineBreaks(std::string text) {
    for (auto found = text.find("\\n"); found != std::string::npos; found = text.find("\\n", found)) {
        // Two characters become one, and the next search starts at the break itself, which cannot
        // match again.
        text.replace(found, 2, "\n");
    }
    return text;
}

} // namespace bake
