/*
 * Turns typeset outlines into SVG letters with shadow, rim, outline and fill, and places them in a
 * box. Captions are set again at smaller scales until their painted bounds fit the box, while
 * single glyphs keep their size and must fit as they are. Both measure with paintedBounds, which
 * adds the room of outline and shadow to the ink, and both end in paintLetters, which gets the
 * offset from the letters' own origin into the box. The paths are defined once for each run and
 * then reused by every coat of paint.
 */
#include "tools/bake/picture/Lettering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "tools/bake/Error.h"

namespace bake {
namespace {

using engine::format;
using engine::Point;
using engine::Rect;

// With wrapping, scales 1, 0.97, 0.9409 and so on are tried, at most 27 of them, as 0.97 to the
// 26th is about 0.453 and the next falls below the limit.
constexpr double kSmallestScale = 0.45;
constexpr double kShrinkStep = 0.97;
/// The height of a glyph set's frames without outlines and shadow, in sizes.
constexpr double kGlyphHeight = 1.1;

// Pairs of numbers that follow the first point after M are read by SVG as straight lines, so no L
// is needed.
std::string pathOf(const Outlines::Run& run) {
    std::string data;
    for (const auto& contour : run.contours) {
        data += 'M';
        for (const Point point : contour) data += formatNumber(point.x) + " " + formatNumber(point.y) + " ";
        data += 'Z';
    }
    return data;
}

/// All runs in one paint, grown by `reach` beyond their weight.
std::string coat(const Outlines& outlines, const std::string& id, const std::string& paint, double reach) {
    std::string svg;
    for (std::size_t i = 0; i < outlines.runs.size(); ++i) {
        // A stroke lies half on each side of its path, hence the doubling: weight 1 and reach 3
        // give a stroke of 8, which grows the letter by 4. The paths set no paint of their own, so
        // they take that of the use element.
        svg += format(R"(<use href="#%s%zu" fill="%s" stroke="%s" stroke-width="%g"/>)", id.c_str(), i, paint.c_str(),
                      paint.c_str(), 2 * (outlines.runs[i].weight + reach));
    }
    return svg;
}

/// Runs from `fill` to `fill2` down the capitals of every line.
std::string gradient(const Outlines& outlines, const Style& style, const std::string& id) {
    // The gradient spans one pitch, centred on the capitals of the first line. With a pitch of 60
    // and capitals 30 high it runs from -45 to 15, and its stops fall at -30, the top of the
    // capitals, and at 3, just below the baseline. Repeating it then serves each further line.
    // User space is needed because a gradient tied to each run's own box would start anew with
    // every run.
    const double margin = (outlines.pitch - kCapHeight * style.size) / 2;
    return format(
        R"(<linearGradient id="%sfill" gradientUnits="userSpaceOnUse" x2="0" y1="%g" y2="%g" spreadMethod="%s">)"
        R"(<stop offset=".25" stop-color="%s"/><stop offset=".8" stop-color="%s"/></linearGradient>)",
        id.c_str(), margin - outlines.pitch, margin, outlines.lineCount > 1 ? "repeat" : "pad", style.fill.c_str(),
        style.fill2.c_str());
}

std::string shadow(const Outlines& outlines, const Style& style, const std::string& id) {
    std::string svg = coat(outlines, id, style.shadow, style.border());
    if (style.shadowBlur > 0) {
        // A filter cuts off what leaves its region, so the region is the painted area with half a
        // letter size around it.
        const Rect area = paintedBounds(outlines.findInk(), style);
        const double margin = style.size / 2;
        svg = format(R"svg(<filter id="%sblur" filterUnits="userSpaceOnUse" x="%g" y="%g" width="%g" height="%g">)svg"
                     R"svg(<feGaussianBlur stdDeviation="%g"/></filter><g filter="url(#%sblur)">%s</g>)svg",
                     id.c_str(), area.minX() - margin, area.minY() - margin, area.size.width + 2 * margin,
                     area.size.height + 2 * margin, style.shadowBlur, id.c_str(), svg.c_str());
    }
    // The opacity belongs to the group, so overlapping strokes do not add up to darker spots.
    return format(R"svg(<g transform="translate(%g %g)" opacity="%g">%s</g>)svg", style.shadowDx, style.shadowDy,
                  style.shadowOpacity, svg.c_str());
}

double alignmentOf(const Params& params) {
    // The share of the free width that goes to the left of the text.
    const std::map<std::string, double> alignments = {{"left", 0}, {"center", 0.5}, {"right", 1}};
    const auto found = alignments.find(textOr(params, "align", "center"));
    if (found == alignments.end()) throw Error("align is left, center or right");
    return found->second;
}

/// Moves [low, high] as near to `wanted` as keeps it within [0, room].
double keepWithin(double wanted, double low, double high, double room) {
    // The lower edge is applied last and wins when the room is too small for both. For a span from
    // -20 to 10 in a room of 40 the result lies between 20 and 30, so a wanted 35 becomes 30.
    return std::max(std::min(wanted, room - high), -low);
}

/// Alphabets keep a baseline that no tail or accent moves.
double opticalMiddle(const Outlines& outlines, const Style& style, const Language& language) {
    if (language.tag == "ar" || language.tag.ends_with("zh")) return outlines.findInk().center().y;
    // Halfway between the optical top of the first line and the last baseline: two lines with a
    // pitch of 60 and an optical height of 20 reach from -20 to 60, so the middle is 20.
    return ((outlines.lineCount - 1) * outlines.pitch - kOpticalHeight * style.size) / 2;
}

// The style is the scaled one that the outlines were set with; painting them with the full style
// would not match the bounds.
struct FittedText {
    Outlines outlines;
    Style style;
    Rect bounds;
    /// The height that should lie in the middle of the box.
    double middle;
};

FittedText fit(Paragraph paragraph, const Style& fullStyle, const Params& params, double width, double height) {
    const bool wraps = numberOr(params, "wrap") != 0;
    for (double scale = 1; scale >= kSmallestScale;) {
        const Style style = fullStyle.scaled(scale);
        // Bounds of empty ink are the trimmings alone, and they must fit beside the text. The
        // width stays at 1 or more because layOut takes 0 as no wrapping at all.
        if (wraps) paragraph.wrapWidth = std::max(1.0, width - paintedBounds({}, style).size.width - 2 * style.weight);
        Outlines outlines = typeset(paragraph, style);
        // Bending leaves the centre where it is and lowers the ends by about `arc`, so the middle
        // sinks by half of that. It is measured before the bend, on straight lines.
        const double middle = opticalMiddle(outlines, style, *paragraph.language) + numberOr(params, "arc") / 2;
        outlines.bend(numberOr(params, "arc"), width);
        const Rect bounds = paintedBounds(outlines.findInk(), style);
        // Even empty text has bounds at least a pixel wide, through the half pixel that
        // paintedBounds adds on each side.
        const double room = std::min(width / bounds.size.width, height / bounds.size.height);
        if (room >= 1) return {std::move(outlines), style, bounds, middle};
        // Without wrapping the size follows the scale closely, so text 500 wide in a box of 400
        // goes straight to 0.8; the cap of 0.995 keeps the loop moving when it nearly fits. With
        // wrapping a smaller scale may break lines elsewhere, so it goes down in small steps.
        scale *= wraps ? kShrinkStep : std::min(room, 0.995);
    }
    throw Error(format("\"%s\" (%s) does not fit into %gx%g", paragraph.text.c_str(),
                       std::string(paragraph.language->tag).c_str(), width, height));
}

double widestDigit(const Style& style) {
    float widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, typeset({{digit}}, style).findInk().size.width);
    return widest;
}

} // namespace

Rect paintedBounds(const Rect& ink, const Style& style) {
    const auto grown = [&](double by, Point shift) {
        return Rect(ink.minX() - by + shift.x, ink.minY() - by + shift.y, ink.size.width + 2 * by,
                    ink.size.height + 2 * by);
    };
    // Ink from 0 to 100 with a border of 4 is painted from -4.5 to 104.5. A shadow with blur 3
    // moved right by 5 reaches from -5 to 115, and the union covers both.
    const Rect outlined = grown(style.border() + 0.5, {});
    if (style.shadow.empty()) return outlined;
    return outlined.united(grown(style.border() + 2 * style.shadowBlur, {style.shadowDx, style.shadowDy}));
}

std::string paintLetters(const Outlines& outlines, const Style& style, Point offset, const std::string& idPrefix) {
    std::string svg =
        format(R"svg(<g transform="translate(%g %g)" stroke-linejoin="round"><defs>)svg", offset.x, offset.y);
    for (std::size_t i = 0; i < outlines.runs.size(); ++i) {
        svg += "<path id=\"" + idPrefix + std::to_string(i) + "\" d=\"" + pathOf(outlines.runs[i]) + "\"/>";
    }
    svg += (style.fill2.empty() ? "" : gradient(outlines, style, idPrefix)) + "</defs>";
    // Painted from back to front: each coat hides the inner part of the one before, so only its
    // wider edge stays visible.
    if (!style.shadow.empty()) svg += shadow(outlines, style, idPrefix);
    if (!style.rim.empty()) svg += coat(outlines, idPrefix, style.rim, style.border());
    if (!style.outline.empty()) svg += coat(outlines, idPrefix, style.outline, style.outlineWidth);
    if (!style.fill.empty())
        svg += coat(outlines, idPrefix, style.fill2.empty() ? style.fill : "url(#" + idPrefix + "fill)", 0);
    return svg + "</g>";
}

Figure drawCaption(const std::string& text, const Style& style, const Params& params, const std::string& idPrefix) {
    double width = numberOr(params, "w");
    const double height = numberOr(params, "h");
    if (width <= 0 || height <= 0) throw Error("a caption needs a box: w and h");
    const Paragraph paragraph{text, &languageOf(textOr(params, "lang", "en")), 0, alignmentOf(params)};
    const FittedText fitted = fit(paragraph, style, params, width, height);
    const Rect& bounds = fitted.bounds;

    // Narrowing comes after the fit, so "w" still limits how wide the text may be.
    if (numberOr(params, "tight") != 0) width = std::ceil(bounds.size.width);
    // In a width of 400, bounds of 300 leave 100, of which centred text gets 50 on the left.
    // Vertically the middle is aimed at, but letters that would leave the box move it.
    const Point offset((width - bounds.size.width) * paragraph.alignment - bounds.minX(),
                       keepWithin(height / 2 - fitted.middle, bounds.minY(), bounds.maxY(), height));
    return {paintLetters(fitted.outlines, fitted.style, offset, idPrefix), width, height};
}

Figure drawGlyph(const std::string& text, const Style& style, const Params& params, const std::string& idPrefix) {
    const Outlines outlines = typeset({text, &languageOf(textOr(params, "lang", "en"))}, style);
    const Rect bounds = paintedBounds(outlines.findInk(), style);
    const Rect trimmings = paintedBounds({}, style);
    // Digits get the width of the widest one, so that changing numbers do not shift. The size test
    // comes first and keeps bytes of longer characters away from isdigit.
    const bool tabular = text.size() == 1 && std::isdigit(text[0]) && numberOr(params, "tight") == 0;

    const double ownWidth = tabular ? widestDigit(style) + trimmings.size.width : bounds.size.width;
    const double width = numberOr(params, "w", std::ceil(ownWidth));
    const double height =
        numberOr(params, "h", std::ceil(kGlyphHeight * style.size + 2 * style.weight + trimmings.size.height));
    // Up to one pixel too much is tolerated, and nothing is shrunk.
    if (bounds.size.width > width + 1 || bounds.size.height > height + 1) {
        throw Error(format("'%s' does not fit into %gx%g", text.c_str(), width, height));
    }
    // Centres the capitals, less the pull of a one-sided shadow: a height of 80, capitals of 40
    // and trimmings centred at 3 give a baseline of 60 - 3 = 57.
    const double baseline = (height + kCapHeight * style.size) / 2 - trimmings.center().y;
    const Point offset(width / 2 - bounds.center().x, keepWithin(baseline, bounds.minY(), bounds.maxY(), height));
    return {paintLetters(outlines, style, offset, idPrefix), width, height};
}

} // namespace bake
