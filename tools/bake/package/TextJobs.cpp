/*
 * Makes the jobs for fonts and for the lists of texts. A font is described and drawn when its job
 * runs, but a text list is serialized while the jobs are planned. So a duplicate key in a list
 * stops the planning, and the list's job only hands out the finished text.
 */
#include <memory>

#include "engine/files/PropertyList.h"
#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/package/Jobs.h"
#include "tools/bake/picture/Font.h"

namespace bake {
namespace {

std::string serializeList(const std::vector<const TextEntry*>& entries) {
    auto* list = engine::Dictionary::create();
    for (const TextEntry* entry : entries) {
        // Entries are gathered by list and not by key, so two of them can meet here with the same
        // key; the second would silently replace the first.
        if (list->get(entry->key)) throw Error(entry->place + ": its list has another [" + entry->key + "]");
        auto* texts = engine::Dictionary::create();
        for (const Language& language : kLanguages)
            texts->setString(std::string(language.listCode), entry->storedIn(language));
        list->set(entry->key, texts);
    }
    return engine::plist::serialize(*list).value();
}

} // namespace

Job fontJob(const Content& content, const Block& font) {
    const auto describeFont = [&] {
        std::string description =
            at(font.place, [&] { return content.getStyle(font.params).describe(); }) + describe(font.params);
        // The characters belong to the description, so the font is made again when their set
        // changes, even if its style and parameters do not.
        for (const std::string& character : charactersOf(content, font)) description += character;
        return description;
    };
    const auto bake = [&] {
        std::vector<std::string> files;
        for (const Resolution& resolution : kResolutions) {
            // Drawn anew at each scale rather than resized, so the font's data and its atlas come
            // from the same drawing.
            const DrawnFont drawn = drawFont(content, font, resolution.scale);
            files.push_back(drawn.font.serialize());
            files.push_back(drawn.atlas.toPng());
        }
        return files;
    };
    const std::string name = withoutEnding(font.name);
    return {font.place, inEachResolution({name + ".fnt", name + ".png"}), describeFont, bake};
}

std::vector<Job> textListJobs(const Content& content) {
    std::map<std::string, std::vector<const TextEntry*>> lists;
    for (const auto& [name, entry] : content.getTexts().getEntries()) {
        // The pointers lead into the content's own table. An entry in several lists goes into each
        // of them, and one in none gets no job.
        for (const std::string& list : entry.lists) lists[list].push_back(&entry);
    }
    std::vector<Job> jobs;
    for (const auto& [name, entries] : lists) {
        // The description is the output itself, so both share one text.
        const auto xml = std::make_shared<const std::string>(serializeList(entries));
        // front() is there, since a list enters the map only along with its first entry. The job
        // takes that entry's place as its own.
        jobs.push_back({entries.front()->place,
                        {"Text/" + name + ".plist"},
                        [xml] { return *xml; },
                        [xml] { return std::vector{*xml}; }});
    }
    return jobs;
}

} // namespace bake
