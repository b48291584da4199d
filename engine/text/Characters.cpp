/*
 * Moves between UTF-8 bytes and single code points with GLib, so that callers can treat a text
 * character by character.
 */
#include "engine/text/Characters.h"

#include <glib.h>

namespace engine {

std::u32string toCharacters(std::string_view utf8) {
    std::u32string characters;
    if (utf8.empty()) return characters;
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    for (const gchar* next = valid; *next; next = g_utf8_next_char(next))
        characters += static_cast<char32_t>(g_utf8_get_char(next));
    g_free(valid);
    return characters;
}

std::string toUtf8(char32_t character) {
    // Six bytes hold any code point, and GLib adds no terminator, so the returned length must size
    // the string.
    gchar bytes[6];
    return {bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes))};
}

bool isWhiteSpace(char32_t character) {
    return g_unichar_isspace(character);
}

} // namespace engine
