#pragma once

#include <list>
#include <map>
#include <string>

#include <pugixml.hpp>

namespace bake {

struct SvgFile {
    std::string path;
    /// From the content's root, with its closing "/".
    std::string folder;
    std::string text;
    pugi::xml_document document;

    /// "file:line"
    std::string placeAt(std::ptrdiff_t offset) const;
};

/// An element of an SVG source.
struct SvgElement {
    const SvgFile* file;
    pugi::xml_node node;

    std::string getPlace() const { return file->placeAt(node.offset_debug()); }
};

/// The drawings (symbols) and defs of all SVG sources. A name is looked up near its user first, then in "parts/".
class DrawingLibrary {
public:
    void read(const std::string& path, const std::string& folder);

    SvgElement getDrawing(const std::string& name, const std::string& folder) const;
    SvgElement getDef(const std::string& id, const SvgFile& user) const;

private:
    std::list<SvgFile> files_;
    /// By folder and id.
    std::map<std::string, SvgElement> drawings_;
    /// By folder and id, and by file and id.
    std::multimap<std::string, SvgElement> defs_;
};

} // namespace bake
