/*
 * Sets text with Pango and returns it as polygons in pixels, together with the pitch, line count
 * and advance that placing it needs. A paragraph is shaped at one fixed large size, its lines are
 * walked run by run, and each run is traced through a Cairo path and scaled down to the style's
 * size. The first baseline lies at y = 0, with y growing downwards, and x = 0 is the point that
 * the lines are aligned to. Weight is not drawn into the contours but kept with each run, to be
 * added as a stroke and counted as ink.
 */
#include "tools/bake/picture/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/picture/Bitmap.h"

namespace bake {
namespace {

/// Text is shaped at this size and then scaled, so that nothing snaps to pixels.
constexpr double kShapingSize = 200;

// The family has to be the name inside the font file, since Pango picks the face by it and
// weightShareOf finds it again by it.
struct Typeface {
    std::string_view family;
    const char* file;
    /// Of the style's weight.
    double weightShare;
};

// Each serves the characters that those before it lack.
constexpr Typeface kTypefaces[] = {
    {"Comfortaa", TARNWICK_FONT_FOLDER "/truetype/comfortaa/Comfortaa-Bold.ttf", 1},
    {"Lemonada", TARNWICK_FONT_FOLDER "/opentype/lemonada/Lemonada-SemiBold.otf", 0.25},
    {"WenQuanYi Micro Hei", TARNWICK_FONT_FOLDER "/truetype/wqy/wqy-microhei.ttc", 0.6},
};

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

Owned<PangoContext> createContext() {
    // A configuration of its own holds only the listed files, so fonts installed on the machine
    // cannot slip in and change the result.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    std::string families;
    for (const Typeface& face : kTypefaces) {
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(face.file))) {
            throw Error(std::string("cannot read the font ") + face.file);
        }
        // Pango tries the families in this order. The comma after the last one also keeps it from
        // reading words of that name as a style or size.
        families += std::string(face.family) + ",";
    }
    // The FreeType kind is asked for because only a Fontconfig based map can take the
    // configuration.
    const Owned<PangoFontMap> fonts(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT), g_object_unref);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config.get());
    Owned<PangoContext> context(pango_font_map_create_context(fonts.get()), g_object_unref);

    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit shapes and advances to the pixels of the shaping size, and the scaling
    // would carry those shifts along.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_from_string(families.c_str());
    // An absolute size is in device units, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_context_set_font_description(context.get(), font);
    pango_font_description_free(font);
    return context;
}

Owned<PangoLayout> layOut(const Paragraph& paragraph, const Style& style) {
    // Pictures may be rendered in parallel and Pango objects must not be used by several threads
    // at once, so each thread builds one context and keeps it. Language and direction are
    // therefore set anew on every call, or those of the last paragraph would remain.
    thread_local const Owned<PangoContext> context = createContext();
    const bool arabic = paragraph.language->tag == "ar";
    pango_context_set_language(context.get(), pango_language_from_string(paragraph.language->locale));
    pango_context_set_base_dir(context.get(), arabic ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

    Owned<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    // A style of size 50 is shaped 4 times larger, so a wrap width of 300 becomes 1200 and a
    // spacing of 3 becomes 12.
    const double toShaping = kShapingSize / style.size;
    pango_layout_set_text(layout.get(), paragraph.text.c_str(), -1);
    if (paragraph.wrapWidth > 0)
        pango_layout_set_width(layout.get(), pango_units_from_double(paragraph.wrapWidth * toShaping));
    // Arabic letters must keep touching.
    const double spacing = arabic ? 0 : style.spacing + style.weight;
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(spacing * toShaping)));
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list, and the list owns the attribute.
    pango_attr_list_unref(attributes);
    return layout;
}

// Pango marks a character that no face covers with a flag in the glyph number and would draw a box
// for it. The cluster is a byte offset within the item, and the item's offset is one within the
// text, so their sum finds the character to name.
void checkGlyphs(const PangoGlyphItem& run, const std::string& text) {
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        if ((run.glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0) continue;
        const auto rest = splitCharacters(text.substr(static_cast<std::size_t>(run.item->offset) +
                                                      static_cast<std::size_t>(run.glyphs->log_clusters[i])));
        throw Error("no font has a glyph for '" + rest.front() + "' in \"" + text + "\"");
    }
}

double weightShareOf(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    // The name is copied because it belongs to the description freed next.
    const std::string family = pango_font_description_get_family(description);
    pango_font_description_free(description);
    for (const Typeface& face : kTypefaces) {
        // A prefix is enough, so a family name with a style behind it still matches; other fonts
        // take the full weight.
        if (family.starts_with(face.family)) return face.weightShare;
    }
    return 1;
}

Outlines::Run traceRun(const PangoGlyphItem& run, engine::Point pen, const Style& style) {
    // Cairo leaves out glyphs that lie far off its surface, so this one has no bounds.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    const Canvas canvas(cairo_create(surface), cairo_destroy);
    // The context keeps its own reference to the surface.
    cairo_surface_destroy(surface);
    cairo_move_to(canvas.get(), 0, 0);
    pango_cairo_glyph_string_path(canvas.get(), run.item->analysis.font, run.glyphs);
    // A flat path has no curves, only short straight steps, so each step carries one point and
    // bend can move the points singly.
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path_flat(canvas.get()),
                                                                            cairo_path_destroy);
    Outlines::Run traced{style.weight * weightShareOf(run.item->analysis.font)};
    const auto scale = static_cast<float>(style.size / kShapingSize);
    // The length counts the header as well as the points, so the point of a step is at index 1.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* step = &path->data[i];
        // Contours are closed when they are painted, and this step has no point to add.
        if (step->header.type == CAIRO_PATH_CLOSE_PATH) continue;
        if (step->header.type == CAIRO_PATH_MOVE_TO) traced.contours.emplace_back();
        traced.contours.back().push_back(pen + engine::Point(step[1].point.x, step[1].point.y) * scale);
    }
    // Fewer than three points enclose no area. Cairo also puts a move after each closed contour,
    // which leaves a lone point at the end.
    std::erase_if(traced.contours, [](const auto& contour) { return contour.size() < 3; });
    return traced;
}

} // namespace

engine::Rect Outlines::findInk() const {
    // The limits start inside out, so any point replaces them. If there is none, as for a space,
    // right stays below left and the result is an empty rect.
    double left = std::numeric_limits<double>::max(), top = left, right = -left, bottom = -left;
    for (const Run& run : runs) {
        for (const auto& contour : run.contours) {
            for (const engine::Point point : contour) {
                left = std::min(left, point.x - run.weight);
                right = std::max(right, point.x + run.weight);
                top = std::min(top, point.y - run.weight);
                bottom = std::max(bottom, point.y + run.weight);
            }
        }
    }
    return right < left ? engine::Rect() : engine::Rect(left, top, right - left, bottom - top);
}

void Outlines::bend(double rise, double span) {
    // Measured before any point moves, since all points turn about the same centre.
    const engine::Rect ink = findInk();
    if (rise == 0) return;
    // The radius of an arc that drops by `rise` at the ends of `span`: 400 and 20 give 160000 /
    // 160 = 1000. A point 200 from the centre turns by 0.2 and sinks by about 19.9. A negative
    // rise makes the radius negative and bends the ends upwards.
    const double radius = span * span / (8 * rise);
    for (Run& run : runs) {
        for (auto& contour : run.contours) {
            for (engine::Point& point : contour) {
                const engine::Point offset = point - ink.center();
                const double angle = offset.x / radius;
                // Points above the centre have a negative y and lie further out, so the tops of
                // the letters spread and the feet close up.
                const double distance = radius - offset.y;
                point = ink.center() + engine::Point(distance * std::sin(angle), radius - distance * std::cos(angle));
            }
        }
    }
}

Outlines typeset(const Paragraph& paragraph, const Style& style) {
    constexpr double kArabicLeading = 1.2;
    const Owned<PangoLayout> layout = layOut(paragraph, style);
    const auto toPixels = [&](int units) { return pango_units_to_double(units) * style.size / kShapingSize; };

    Outlines outlines;
    // The pitch comes from the style alone, so a line that falls back to another face keeps the
    // same distance.
    outlines.pitch = style.size * style.leading * (paragraph.language->tag == "ar" ? kArabicLeading : 1);
    for (GSList* entry = pango_layout_get_lines_readonly(layout.get()); entry; entry = entry->next) {
        auto* line = static_cast<PangoLayoutLine*>(entry->data);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        outlines.advance = std::max(outlines.advance, toPixels(extent.width));
        double x = -toPixels(extent.width) * paragraph.alignment;
        // Pango keeps the runs of a line in visual order from left to right, also for Arabic, so x
        // only has to grow by each run's width.
        for (GSList* item = line->runs; item; item = item->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(item->data);
            checkGlyphs(run, paragraph.text);
            outlines.runs.push_back(traceRun(run, {x, outlines.lineCount * outlines.pitch}, style));
            x += toPixels(pango_glyph_string_get_width(run.glyphs));
        }
        ++outlines.lineCount;
    }
    return outlines;
}

std::string describeFonts() {
    // One stamp for each face, in the order of the table.
    std::string stamps;
    for (const Typeface& face : kTypefaces) stamps += stampOf(face.file) + " ";
    return stamps;
}

} // namespace bake
