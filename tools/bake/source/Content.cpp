/*
 * Loads a content folder in one pass during construction, after which the getters only hand out
 * what was gathered. Three definition files come first, because the other sources are read with
 * their results; then each listed file goes to the reader that its ending and folder call for.
 * Errors in a definition line are raised inside `at`, together with the line's place.
 */
#include "tools/bake/source/Content.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/files/FileSystem.h"
#include "tools/bake/Error.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

/// Hands over each line of a file of "NAME DEFINITION" lines, if there is such a file.
void readDefinitions(const std::string& path,
                     const std::function<void(const std::string&, const std::string&)>& define) {
    if (!std::filesystem::exists(path)) return;
    std::set<std::string> names;
    for (const SourceLine& line : readLines(path)) {
        at(line.place, [&] {
            const auto [name, definition] = splitFirstWord(line.text);
            // Names are compared within one file only, so a color and a style may share a name.
            if (!names.insert(name).second) throw Error("'" + name + "' is defined twice");
            define(name, definition);
        });
    }
}

} // namespace

Content::Content(const std::string& folder) : folder_(folder), functions_(folder) {
    // The palette is filled line by line, so a color can be computed from those above it. Styles
    // need the finished palette, and manifests are handed the lists.
    readDefinitions(folder + "palette.txt", [&](const auto& name, const auto& color) {
        functions_.getPalette().add(name, Scope(functions_).substitute(color));
    });
    readDefinitions(folder + "lists.txt", [&](const auto& name, const auto& choices) { lists_[name] = choices; });
    readDefinitions(folder + "styles.txt", [&](const auto& name, const auto& keys) { addStyle(name, keys); });
    for (const std::string& name : listFiles(folder)) readSource(name);
}

void Content::readSource(const std::string& name) {
    const std::string path = folder_ + name;
    if (name.ends_with(".svg")) {
        drawings_.read(path, engine::folderOf(name));
    } else if (name.ends_with(".bake")) {
        std::ranges::move(readManifest(path, engine::folderOf(name), functions_, lists_), std::back_inserter(blocks_));
    } else if (name.starts_with("text/") && name.ends_with(".txt")) {
        // The folder test also keeps the definition files at the root from being read as texts.
        texts_.read(path);
    } else if (name.starts_with("sound/") && name.ends_with(".score")) {
        scores_.push_back(name);
    }
}

void Content::addStyle(const std::string& name, const std::string& keys) {
    Params params = Scope(functions_).substitute(parseParams(splitWords(keys)));
    for (const auto& [key, value] : params) {
        if (key != "like" && !Style::isKey(key)) throw Error("a style has no key '" + key + "'");
    }
    params["style"] = textOr(params, "like");
    // The right side is evaluated before `styles_[name]` creates an entry. So "like" reaches only
    // styles defined further up, and a style that names itself fails with "no style".
    styles_[name] = params["style"].empty() ? Style().with(params, functions_.getPalette()) : getStyle(params);
}

Style Content::getStyle(const Params& params) const {
    const std::string name = textOr(params, "style");
    const auto found = styles_.find(name);
    if (found == styles_.end()) throw Error("no style '" + name + "'");
    return found->second.with(params, functions_.getPalette());
}

} // namespace bake
