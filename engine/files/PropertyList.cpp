/*
 * Converts between XML property lists and trees of value objects. Reading parses the whole
 * document and then walks it with `readValue`, which hands containers to `readEntries` and
 * `readItems` and is called back by them for the children; a null at any level is passed up, so
 * one bad element discards the whole tree. Writing mirrors this in `appendValue`, with false for
 * failure. `parse`, `readDictionary` and `readArray` put the owned result into the autorelease
 * pool.
 */
#include "engine/files/PropertyList.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

namespace engine::plist {
namespace {

// Caps the recursion of both reading and writing. The root is at depth 0, so a value may lie
// inside 64 containers. A container that holds itself therefore fails to be written instead of
// recursing for ever.
constexpr int kMaxDepth = 64;

// False for a null node too, on which `readValue` relies when a sibling is missing.
bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && name == node.name();
}

/// Nothing when the element holds other elements.
std::optional<std::string> textOf(pugi::xml_node element) {
    // Text and CDATA sections are separate nodes, so one string may come in several pieces. No
    // piece at all gives an empty string, which is a value and not a failure.
    std::string text;
    for (pugi::xml_node piece : element.children()) {
        if (piece.type() == pugi::node_element) return std::nullopt;
        text += piece.value();
    }
    return text;
}

/// The white space inside an empty container is kept by the parser, along with that of a string of spaces.
pugi::xml_node firstItem(pugi::xml_node container) {
    const pugi::xml_node first = container.first_child();
    // Only white space is skipped. Other text is returned, and the callers refuse it because it is
    // no element they know.
    const bool blank = first.type() == pugi::node_pcdata &&
                       std::string_view(first.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
    return blank ? first.next_sibling() : first;
}

RefPtr<Object> readValue(pugi::xml_node node, int depth);

RefPtr<Object> readEntries(pugi::xml_node element, int depth) {
    auto dictionary = makeOwned<Dictionary>();
    // Keys and values alternate, hence the step of two. In pugixml the sibling of a null node is
    // null again, so a last key without a value needs no test here: `readValue` gets a null node
    // and the dictionary is refused.
    for (pugi::xml_node key = firstItem(element); key; key = key.next_sibling().next_sibling()) {
        std::optional<std::string> name = isNamed(key, "key") ? textOf(key) : std::nullopt;
        RefPtr<Object> value = readValue(key.next_sibling(), depth);
        if (!name || !value) return nullptr;
        dictionary->set(std::move(*name), std::move(value));
    }
    return dictionary;
}

RefPtr<Object> readItems(pugi::xml_node element, int depth) {
    auto array = makeOwned<Array>();
    for (pugi::xml_node item = firstItem(element); item; item = item.next_sibling()) {
        const RefPtr<Object> value = readValue(item, depth);
        if (!value) return nullptr;
        array->add(value);
    }
    return array;
}

RefPtr<Object> readValue(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) return nullptr;
    if (isNamed(node, "dict")) return readEntries(node, depth + 1);
    if (isNamed(node, "array")) return readItems(node, depth + 1);
    if (isNamed(node, "true")) return makeOwned<String>("1");
    if (isNamed(node, "false")) return makeOwned<String>("0");
    // The text is kept as written, whichever kind the element names. A scalar that holds other
    // elements has no text, runs through the rest of the loop and ends as null.
    for (const char* scalar : {"string", "integer", "real", "date", "data"}) {
        if (!isNamed(node, scalar)) continue;
        if (std::optional<std::string> text = textOf(node)) return makeOwned<String>(std::move(*text));
    }
    return nullptr;
}

void appendScalar(pugi::xml_node parent, const char* kind, const char* text) {
    parent.append_child(kind).text().set(text);
}

bool appendValue(pugi::xml_node parent, const Object& value, int depth) {
    if (depth > kMaxDepth) return false;
    if (const auto* text = dynamic_cast<const String*>(&value)) {
        appendScalar(parent, "string", text->c_str());
    } else if (const auto* number = dynamic_cast<const Number*>(&value)) {
        // `to_chars` writes no terminator, so the buffer starts as zeros and its last byte is kept
        // out of the range. The shortest form of a double needs at most 24 characters.
        char digits[32] = {};
        std::to_chars(digits, digits + sizeof digits - 1, number->doubleValue());
        appendScalar(parent, "real", digits);
    } else if (const auto* array = dynamic_cast<const Array*>(&value)) {
        const pugi::xml_node element = parent.append_child("array");
        for (const Object* item : *array) {
            // What was appended so far stays in the document, which `serialize` then drops.
            if (!appendValue(element, *item, depth + 1)) return false;
        }
    } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(&value)) {
        const pugi::xml_node element = parent.append_child("dict");
        for (const auto& [key, item] : *dictionary) {
            appendScalar(element, "key", key.c_str());
            if (!appendValue(element, *item, depth + 1)) return false;
        }
    } else {
        return false;
    }
    return true;
}

RefPtr<Object> parseOwned(std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    // The white space flag keeps blanks only where they are all that an element holds: a string of
    // spaces survives, while the indentation between elements is gone before the walk.
    const pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    const pugi::xml_node top = document.child("plist").first_child();
    // Exactly one value may stand in the list. When there is no `plist` element or it is empty,
    // `top` is a null node, and `readValue` gives null for that.
    RefPtr<Object> root = parsed && !top.next_sibling() ? readValue(top, 0) : nullptr;
    if (!root) {
        log("The property list %s is damaged: %s", std::string(name).c_str(),
            parsed ? "unexpected contents" : parsed.description());
    }
    return root;
}

template <class T>
T* readRoot(std::string_view name, const char* kind) {
    // Goes into the pool before the cast, so that a root of the wrong kind is let go as well.
    Object* root = autoreleased(readOwned(name));
    T* wanted = dynamic_cast<T*>(root);
    // A null root gets no second line: `parseOwned` has already logged a damaged list, and a
    // missing file stays quiet.
    if (root && !wanted) log("The property list %s does not hold %s", std::string(name).c_str(), kind);
    return wanted;
}

} // namespace

Object* parse(std::string_view xml, std::string_view name) {
    return autoreleased(parseOwned(xml, name));
}

RefPtr<Object> readOwned(std::string_view name) {
    const std::optional<std::string> xml = FileSystem::shared().read(name);
    return xml ? parseOwned(*xml, name) : nullptr;
}

Dictionary* readDictionary(std::string_view name) {
    return readRoot<Dictionary>(name, "a dictionary");
}

Array* readArray(std::string_view name) {
    return readRoot<Array>(name, "an array");
}

std::optional<std::string> serialize(const Object& root) {
    pugi::xml_document document;
    // With a declaration of its own in the document, `save` does not add its default one.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    if (!appendValue(list, root, 0)) {
        log("A property list cannot hold one of the values given to it");
        return std::nullopt;
    }
    std::ostringstream xml;
    document.save(xml, "\t");
    return std::move(xml).str();
}

bool write(const Object& root, const std::string& path) {
    const std::optional<std::string> xml = serialize(root);
    // When the tree cannot be serialized, the file is not touched.
    return xml && FileSystem::shared().write(path, *xml);
}

} // namespace engine::plist
