#include "KRKit/KRSupport/KRTextLayout.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/text/Characters.h"

using namespace engine;

namespace korvane {
namespace {

/// Moves along a line from glyph to glyph.
struct Pen {
    /// The left edge of the glyph.
    float place(const BitmapFont& font, char32_t character, const BitmapFont::Glyph& glyph) {
        x += static_cast<float>(kerningAmountForFirst(font, std::exchange(previous, character), character));
        const float left = x + static_cast<float>(glyph.xOffset);
        x += static_cast<float>(glyph.xAdvance);
        return left;
    }

    float x = 0;
    char32_t previous = 0xFFFF;
};

/// The edges of a glyph, which is anchored at its centre.
float getLetterPosXLeft(const KRTextLayout::Letter& letter) {
    return letter.center.x - letter.glyph->rect.size.width / 2;
}

float getLetterPosXRight(const KRTextLayout::Letter& letter) {
    return letter.center.x + letter.glyph->rect.size.width / 2;
}

void alignLine(std::span<KRTextLayout::Letter> line, float width, KRTextAlignment alignment) {
    if (line.empty() || alignment == KRTextAlignment::Left) return;
    const float room = width - getLetterPosXRight(line.back());
    for (auto& letter : line) letter.center.x += alignment == KRTextAlignment::Center ? room / 2 : room;
}

/// How many characters from the start of `text` go on one line.
std::size_t lineLength(const BitmapFont& font, std::u32string_view text, float width, bool breakAnywhere) {
    Pen pen;
    std::optional<float> lineStart;
    std::size_t lastBreak = 0;
    bool hasInk = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '\n') return index + 1;
        const BitmapFont::Glyph* glyph = font.findGlyph(text[index]);
        if (!glyph) continue;
        const float left = pen.place(font, text[index], *glyph);
        const KRTextLayout::Letter letter{index, glyph, {left + glyph->rect.size.width / 2, 0}};
        if (!lineStart) lineStart = getLetterPosXLeft(letter);
        if (isWhiteSpace(text[index])) continue;

        if (hasInk && (breakAnywhere || isWhiteSpace(text[index - 1]))) lastBreak = index;
        if (lastBreak > 0 && getLetterPosXRight(letter) - *lineStart > width) return lastBreak;
        hasInk = true;
    }
    return text.size();
}

} // namespace

int kerningAmountForFirst(const BitmapFont& font, char32_t first, char32_t second) {
    return font.getKerning(first, second);
}

KRTextLayout layOutText(const BitmapFont& font, std::u32string_view text, KRTextAlignment alignment,
                        float lineKerning) {
    KRTextLayout layout;
    if (text.empty()) return layout;
    const auto lineHeight = static_cast<float>(font.lineHeight);
    layout.size.height = lineHeight * static_cast<float>(1 + std::count(text.begin(), text.end() - 1, U'\n'));

    Pen pen;
    float lineBottom = layout.size.height - lineHeight;
    std::vector<std::size_t> lineEnds;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '\n') {
            lineBottom = std::trunc(lineBottom - lineHeight + lineKerning);
            pen.x = 0;
            lineEnds.push_back(layout.letters.size());
        } else if (const BitmapFont::Glyph* glyph = font.findGlyph(text[index])) {
            const float left = pen.place(font, text[index], *glyph);
            const float top = lineBottom + lineHeight - static_cast<float>(glyph->yOffset);
            const Size size = glyph->rect.size;
            layout.letters.push_back({index, glyph, {left + size.width / 2, top - size.height / 2}});
            layout.size.width = std::max(layout.size.width, pen.x);
        }
    }
    if (layout.letters.empty()) return layout;

    const BitmapFont::Glyph& last = *layout.letters.back().glyph;
    layout.size.width += std::max(last.rect.size.width - static_cast<float>(last.xAdvance), 0.0f);
    lineEnds.push_back(layout.letters.size());
    std::size_t begin = 0;
    for (const std::size_t end : lineEnds) {
        alignLine(std::span(layout.letters).subspan(begin, end - begin), layout.size.width, alignment);
        begin = end;
    }
    return layout;
}

std::u32string wrapText(const BitmapFont& font, std::u32string_view text, float width, bool breakAnywhere) {
    std::u32string wrapped;
    while (!text.empty()) {
        const std::size_t length = lineLength(font, text, width, breakAnywhere);
        wrapped += text.substr(0, length);
        text.remove_prefix(length);
        if (text.empty() || wrapped.back() == '\n') continue;
        while (!breakAnywhere && isWhiteSpace(wrapped.back())) wrapped.pop_back();
        wrapped += '\n';
    }
    return wrapped;
}

} // namespace korvane
