/*
 * Bakes a bitmap font by setting every needed character on its own, rendering it to a small bitmap
 * and packing the bitmaps into one atlas. The characters come from the texts that use the font, so
 * the font holds what those texts show and no more than the recipe adds. Each glyph's offsets and
 * advance are known once it is drawn, but its place in the atlas only after all have been packed.
 * The specimen sets the same texts again with the finished font, reading glyphs from the atlas by
 * those metrics.
 */
#include "tools/bake/picture/Font.h"

#include <algorithm>
#include <cmath>

#include <glib.h>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/picture/Atlas.h"
#include "tools/bake/picture/Render.h"
#include "tools/bake/source/Arabic.h"

namespace bake {
namespace {

/// The share of its outline's width by which a letter keeps the next one away, so that it is not painted over.
constexpr double kOutlineClearance = 0.6;

/// All that the font is to show, a line for each text.
std::string textsOf(const Content& content, const Block& font) {
    // The space, the digits and the "chars" of the block are there even when no text uses them.
    std::string all = " 0123456789" + textOr(font.params, "chars");
    const auto shown = split(textOr(font.params, "shows"), ',');
    for (const auto& [name, entry] : content.getTexts().getEntries()) {
        if (std::ranges::find_first_of(entry.fonts, shown) == entry.fonts.end()) continue;
        for (const Language& language : kLanguages) {
            // Without a "lang" the default equals the tag at hand, so the text is taken in all
            // languages.
            if (textOr(font.params, "lang", language.tag) == language.tag) all += "\n" + entry.storedIn(language);
        }
    }
    return all;
}

// The rect in the metrics stays empty until drawFont has packed the atlas.
struct DrawnGlyph {
    Bitmap bitmap;
    engine::BitmapFont::Glyph metrics;
};

DrawnGlyph drawFontGlyph(const std::string& character, const Language& language, const Style& style, int baseline) {
    const LoneLetter letter = loneLetterOf(character);
    const Outlines outlines = typeset({letter.text, &language, 0, 0}, style);
    // A character that loneLetterOf swaps for other text is treated as Arabic, which gets no gap
    // since its letters must meet.
    const bool isArabic = letter.text != character;
    // With spacing 1, weight 2 and a border of 5 the gap is 1 + 2 + 0.6 * 5 = 6 pixels.
    const double gap = style.spacing + style.weight + kOutlineClearance * style.border();
    // Rounding down keeps the stroke of a joined letter solid to its end.
    const double advance = isArabic ? std::floor(outlines.advance) : std::round(outlines.advance + gap);

    const engine::Rect bounds = paintedBounds(outlines.findInk(), style);
    // The corner is cut to whole pixels because the metrics are integers. Ink from x = -3.4 gives
    // left = -4, so the letter moves right by 4 and its xOffset of -4 takes it back exactly.
    const double left = std::floor(bounds.minX());
    const double top = std::floor(bounds.minY());
    Figure figure{paintLetters(outlines, style, {-left, -top}, "g"), std::ceil(bounds.maxX()) - left,
                  std::ceil(bounds.maxY()) - top};
    // The outlined letter is clipped at the pen position of each joined side, then the bare fill
    // is painted over it without a clip. With left = -4 and an advance of 30, a letter joined on
    // both sides keeps its outline from x = 4 to 34. The prefixes "g" and "b" differ because both
    // sets of paths share one document.
    if (letter.joinsLeft || letter.joinsRight) {
        // Past a joint only the fill goes on, or the outline would cut the word into letters.
        Style bare = style;
        bare.outline = bare.rim = bare.shadow = "";
        const double start = letter.joinsLeft ? -left : 0;
        const double end = letter.joinsRight ? advance - left : figure.width;
        figure.svg = "<clipPath id=\"own\"><rect height=\"100%\" x=\"" + formatNumber(start) + "\" width=\"" +
                     formatNumber(end - start) + "\"/></clipPath><g clip-path=\"url(#own)\">" + figure.svg + "</g>" +
                     paintLetters(outlines, bare, {-left, -top}, "b");
    }
    // The top is negative above the baseline, so a baseline of 40 and a top of -29 put the glyph
    // 11 pixels below the top of the line.
    return {renderFigure(figure),
            {{}, static_cast<int>(left), baseline + static_cast<int>(top), static_cast<int>(advance)}};
}

char32_t codeOf(const std::string& character) {
    return g_utf8_get_char(character.c_str());
}

} // namespace

std::set<std::string> charactersOf(const Content& content, const Block& font) {
    const auto all = splitCharacters(textsOf(content, font));
    std::set<std::string> characters(all.begin(), all.end());
    // The line break only separates texts and has no glyph.
    characters.erase("\n");
    return characters;
}

DrawnFont drawFont(const Content& content, const Block& block, double scale) {
    return at(block.place, [&] {
        const Style style = content.getStyle(block.params).scaled(scale);
        const Language& language = languageOf(textOr(block.params, "lang", "en"));
        engine::BitmapFont font;
        font.atlas = stemOf(block.name) + ".png";
        font.lineHeight = static_cast<int>(std::lround(typeset({" ", &language}, style).pitch + style.border()));
        // Puts the optical height in the middle of the line: with a line of 60 and an optical
        // height of 20 pixels the baseline is at 40, and letters reach from 20 to 40.
        const auto baseline = static_cast<int>(std::lround((font.lineHeight + kOpticalHeight * style.size) / 2));

        std::vector<Bitmap> bitmaps;
        // These point into font.glyphs while more glyphs are added, so that container must not
        // move its elements. The order matches `bitmaps`, which lets index i join a glyph to its
        // atlas rect.
        std::vector<engine::BitmapFont::Glyph*> glyphs;
        for (const std::string& character : charactersOf(content, block)) {
            auto [bitmap, metrics] = drawFontGlyph(character, language, style, baseline);
            bitmaps.push_back(std::move(bitmap));
            glyphs.push_back(&(font.glyphs[codeOf(character)] = metrics));
        }
        Atlas atlas = packAtlas(bitmaps);
        for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i]->rect = atlas.rects[i].toRect();
        return DrawnFont{std::move(font), std::move(atlas.bitmap)};
    });
}

Bitmap drawSpecimen(const Content& content, const Block& block) {
    constexpr int kWidestLine = 1500;
    const auto [font, atlas] = drawFont(content, block, 1);
    const auto lines = split(textsOf(content, block), '\n');
    // The extra row is shared out as half a line above the first text and half below the last.
    Bitmap specimen(kWidestLine, font.lineHeight * static_cast<int>(lines.size() + 1));
    const Canvas canvas = specimen.openCanvas();
    engine::Point pen(0, font.lineHeight / 2);
    for (const std::string& line : lines) {
        pen.x = static_cast<float>(font.lineHeight);
        for (const std::string& character : splitCharacters(line)) {
            // The same texts went into charactersOf, so the font has a glyph for each character
            // met here.
            const engine::BitmapFont::Glyph& glyph = *font.findGlyph(codeOf(character));
            const engine::Point corner = pen + engine::Point(glyph.xOffset, glyph.yOffset);
            // Shifts the atlas so that the glyph's rect lands on the corner; the rectangle then
            // lets only that glyph through. A rect at (100, 40) and a corner at (30, 10) put the
            // atlas at (-70, -30).
            atlas.setAsSource(canvas.get(), corner.x - glyph.rect.minX(), corner.y - glyph.rect.minY());
            cairo_rectangle(canvas.get(), corner.x, corner.y, glyph.rect.size.width, glyph.rect.size.height);
            cairo_fill(canvas.get());
            pen.x += static_cast<float>(glyph.xAdvance);
        }
        pen.y += static_cast<float>(font.lineHeight);
    }
    return specimen.cropped(specimen.findInk());
}

} // namespace bake
