/*
 * Converts a sprite sheet between property-list XML and a SpriteSheet. Parsing checks the root
 * dictionary first, then turns each frame's string into a FrameLayout, and a single bad frame
 * refuses the whole sheet. Serializing builds the same tree with pugixml. The two text helpers
 * must agree on the order of the eight numbers.
 */
#include "engine/files/SpriteSheet.h"

#include <array>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/Image.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

// "1 2 3 4 5 6 7 8" gives a rect at (1, 2) of 3 by 4, trim (5, 6) and size 7 by 8.
std::optional<FrameLayout> parseLayout(std::string_view text) {
    std::array<float, 8> n{};
    const char* at = text.data();
    const char* const end = at + text.size();
    for (float& number : n) {
        while (at != end && *at == ' ') ++at;
        const auto [next, error] = std::from_chars(at, end, number);
        // from_chars also reads "nan"; the negated test refuses it, since each comparison with NaN
        // is false.
        if (error != std::errc() || !(number >= 0 && number <= Image::kMaxSide)) return std::nullopt;
        at = next;
    }
    // Anything after the eighth number, even a space, refuses the text.
    if (at != end) return std::nullopt;
    return FrameLayout{{n[0], n[1], n[2], n[3]}, {n[4], n[5]}, {n[6], n[7]}};
}

std::string layoutText(const FrameLayout& layout) {
    const auto& [rect, trim, size] = layout;
    std::string text;
    for (const float number :
         {rect.minX(), rect.minY(), rect.size.width, rect.size.height, trim.x, trim.y, size.width, size.height}) {
        char digits[32];
        if (!text.empty()) text += ' ';
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // float, whatever the locale.
        text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }
    return text;
}

// Returns the still empty value node, which the caller fills.
pugi::xml_node addEntry(pugi::xml_node dictionary, const char* key, const char* kind) {
    dictionary.append_child("key").text() = key;
    return dictionary.append_child(kind);
}

} // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view xml, std::string_view name) {
    const auto refuse = [name](const std::string& reason) {
        log("Cannot read the sprite sheet %s: %s", std::string(name).c_str(), reason.c_str());
        return std::nullopt;
    };

    const Object* list = plist::parse(xml, name);
    if (!list) return std::nullopt;
    const auto* root = dynamic_cast<const Dictionary*>(list);
    const auto* frames = root ? root->get<Dictionary>("frames") : nullptr;
    // Non-null frames imply a non-null root, so the order of these tests matters.
    if (!frames || root->valueForKey("texture")->empty()) return refuse("it lacks its frames or its texture");

    SpriteSheet sheet{root->valueForKey("texture")->str()};
    for (const auto& [frameName, value] : *frames) {
        const auto layout = parseLayout(frames->valueForKey(frameName)->str());
        if (!layout) return refuse("bad numbers for " + frameName);
        sheet.frames.push_back({frameName, *layout});
    }
    return sheet;
}

std::string SpriteSheet::serialize() const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node root = list.append_child("dict");
    addEntry(root, "texture", "string").text() = texture.c_str();
    const pugi::xml_node table = addEntry(root, "frames", "dict");
    for (const auto& [name, layout] : frames)
        addEntry(table, name.c_str(), "string").text() = layoutText(layout).c_str();

    std::ostringstream out;
    document.save(out);
    return out.str();
}

} // namespace engine
