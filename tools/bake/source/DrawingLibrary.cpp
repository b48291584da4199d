/*
 * Parses SVG files and indexes their symbols and defs, so that other sources can refer to them by
 * name. Reading fills both indexes, and the lookups then try keys from the nearest home to the
 * farthest. Clashing symbols fail while reading, clashing defs only when one is asked for.
 */
#include "tools/bake/source/DrawingLibrary.h"

#include <algorithm>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

const std::string kSharedFolder = "parts/";

/// A def is found by the file or folder that it serves and its id.
std::string defKey(const std::string& home, std::string_view id) {
    std::string key = home;
    key += '#';
    key += id;
    return key;
}

} // namespace

std::string SvgFile::placeAt(std::ptrdiff_t offset) const {
    const auto before = std::string_view(text).substr(0, static_cast<std::size_t>(offset));
    return path + ":" + std::to_string(1 + std::ranges::count(before, '\n'));
}

void DrawingLibrary::read(const std::string& path, const std::string& folder) {
    // Elements keep pointers to this file, which stay valid as more are added because a list never
    // moves its items.
    SvgFile& file = files_.emplace_back();
    file.path = path;
    file.folder = folder;
    file.text = readFile(path);
    const auto parsed = file.document.load_buffer(file.text.data(), file.text.size());
    if (!parsed) throw Error(file.placeAt(parsed.offset) + ": " + parsed.description());

    const pugi::xml_node root = file.document.document_element();
    for (const pugi::xml_node symbol : root.children("symbol")) {
        const SvgElement drawing{&file, symbol};
        const std::string id = symbol.attribute("id").value();
        const auto [other, isNew] = drawings_.emplace(folder + id, drawing);
        if (!isNew) throw Error(drawing.getPlace() + ": '" + id + "' is also at " + other->second.getPlace());
    }
    for (const pugi::xml_node defs : root.children("defs")) {
        for (const pugi::xml_node def : defs.children()) {
            // Filing each def under its file as well lets a file use its own id even when a
            // neighbour in the folder has the same one.
            for (const auto& home : {path, folder})
                defs_.insert({defKey(home, def.attribute("id").value()), {&file, def}});
        }
    }
}

SvgElement DrawingLibrary::getDrawing(const std::string& name, const std::string& folder) const {
    // The last key is the bare name, which lets a caller give the full path from the content's
    // root.
    for (const auto& key : {folder + name, kSharedFolder + name, name}) {
        if (const auto found = drawings_.find(key); found != drawings_.end()) return found->second;
    }
    throw Error("no drawing '" + name + "'");
}

SvgElement DrawingLibrary::getDef(const std::string& id, const SvgFile& user) const {
    for (const auto& home : {user.path, user.folder, kSharedFolder}) {
        const auto [first, end] = defs_.equal_range(defKey(home, id));
        if (first == end) continue;
        // The nearest home with a match decides, so two matches there are an error even if a
        // farther home has just one.
        if (const auto second = std::next(first); second != end) {
            throw Error("#" + id + " is both at " + first->second.getPlace() + " and at " + second->second.getPlace());
        }
        return first->second;
    }
    throw Error("nothing has the id '" + id + "'");
}

} // namespace bake
