/*
 * Turns a font description into glyph and kerning tables and back into text. parse cuts the text
 * into lines and wraps each in a Line, which looks values up by key and remembers whether any
 * lookup failed. The first bad line ends the loop, and the font is then refused as a whole.
 * serialize writes the keys that parse reads, with the counts by which parse notices missing
 * entries.
 */
#include "engine/files/BitmapFont.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/files/Image.h"

namespace engine {
namespace {

/// One line of a description. Asking for a value that is absent or out of range marks the line as bad.
class Line {
public:
    // Keeps only a view, so the text must outlive the Line.
    explicit Line(std::string_view text) : text_(text) {}

    std::string_view word() const { return text_.substr(0, text_.find(' ')); }
    bool isBad() const { return bad_; }

    // Returns a value even when it marks the line as bad, so callers check isBad before they trust
    // the result. Parsing stops at the first character that is no digit: "12 y=3" gives 12.
    int number(std::string_view key, int least, int most) {
        const std::string_view digits = after(key);
        int value = 0;
        const auto error = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec;
        bad_ |= error != std::errc() || value < least || value > most;
        return value;
    }
    int length(std::string_view key) { return number(key, 0, Image::kMaxSide); }
    int offset(std::string_view key) { return number(key, -Image::kMaxSide, Image::kMaxSide); }
    char32_t character(std::string_view key) { return static_cast<char32_t>(number(key, 0, kLastCharacter)); }
    int count() { return number("count", 0, kLastCharacter); }

    std::string quoted(std::string_view key) {
        const std::string_view rest = after(key);
        // The search starts at 1 to pass the opening quote. For "a.png" in its quotes, close is 6
        // and the five characters from 1 are the name.
        const std::size_t close = rest.find('"', 1);
        bad_ |= !rest.starts_with('"') || close == std::string_view::npos;
        return bad_ ? "" : std::string(rest.substr(1, close - 1));
    }

private:
    static constexpr int kLastCharacter = 0x10ffff;

    std::string_view after(std::string_view key) const {
        // The space and the equals sign make the whole key match, so "x" does not stop at "
        // xoffset=".
        const std::string pattern = " " + std::string(key) + "=";
        const std::size_t at = text_.find(pattern);
        return at == std::string_view::npos ? "" : text_.substr(at + pattern.size());
    }

    std::string_view text_;
    bool bad_ = false;
};

BitmapFont::Glyph readGlyph(Line& line) {
    return {{line.length("x"), line.length("y"), line.length("width"), line.length("height")},
            line.offset("xoffset"),
            line.offset("yoffset"),
            line.offset("xadvance")};
}

} // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text, std::string_view name) {
    BitmapFont font;
    std::size_t announced = 0;
    // A file that was cut short ends inside a line, or has fewer entries than it announces.
    bool sound = text.ends_with('\n');
    while (sound && !text.empty()) {
        const std::size_t end = text.find('\n');
        Line line(text.substr(0, end));
        // The text ends in a newline on every round, so `end` is always found. Without one, end +
        // 1 would wrap to 0 and the loop would not advance.
        text.remove_prefix(end + 1);

        const std::string_view word = line.word();
        if (word == "common") font.lineHeight = line.length("lineHeight");
        if (word == "page") font.atlas = line.quoted("file");
        if (word == "chars" || word == "kernings") announced += line.count();
        // A repeated id overwrites the earlier glyph, so the map then falls short of a count that
        // included both.
        if (word == "char") font.glyphs[line.character("id")] = readGlyph(line);
        if (word == "kerning")
            font.kernings[{line.character("first"), line.character("second")}] = line.offset("amount");
        sound = !line.isBad();
    }
    // Characters and kernings are compared as one sum: with 3 and 2 announced, 4 entries in total
    // are refused, while 6 pass.
    if (!sound || font.lineHeight == 0 || font.atlas.empty() || font.glyphs.empty() ||
        font.glyphs.size() + font.kernings.size() < announced) {
        log("Cannot read the font %s: it is malformed or cut short", std::string(name).c_str());
        return std::nullopt;
    }
    return font;
}

std::string BitmapFont::serialize() const {
    std::string text =
        format("common lineHeight=%d pages=1\npage id=0 file=\"%s\"\nchars count=%zu\nkernings count=%zu\n", lineHeight,
               atlas.c_str(), glyphs.size(), kernings.size());
    for (const auto& [character, glyph] : glyphs) {
        const Rect& rect = glyph.rect;
        // The rectangle holds floating-point numbers, but parse reads integers, hence no decimals.
        text += format("char id=%u x=%.0f y=%.0f width=%.0f height=%.0f xoffset=%d yoffset=%d xadvance=%d\n",
                       unsigned{character}, rect.minX(), rect.minY(), rect.size.width, rect.size.height, glyph.xOffset,
                       glyph.yOffset, glyph.xAdvance);
    }
    for (const auto& [pair, amount] : kernings) {
        text += format("kerning first=%u second=%u amount=%d\n", unsigned{pair.first}, unsigned{pair.second}, amount);
    }
    return text;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

// The order of the pair matters: first and second swapped is another entry.
int BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

} // namespace engine
