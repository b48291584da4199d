/*
 * Shapes a text with Pango and paints it with cairo. The constructor chooses the font, breaks the
 * lines and settles the box, the margin and the offset of the lines, all in pixels; paint only
 * reads these, so it can run later and more than once. The layouts share one Pango context, which
 * is made on first use and kept until the program ends.
 */
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The free fonts that stand in for a named face.
struct Face {
    /// Looked for in the face's name, in lower case.
    std::string_view keyword;
    // Pango tries the families from left to right, and the weight at the end applies to them all.
    const char* families;
    /// Our fonts run larger than the faces for which the sizes in layouts are given.
    float sizeFactor;
};

// Searched in order. The empty keyword is found in every name, so its entry must stay last, and it
// lets faceNamed use the result without checking for the end.
constexpr Face kFaces[] = {
    {"arabic", "Lemonada,Comfortaa,WenQuanYi Micro Hei Semi-Bold", 0.58f},
    {"", "Comfortaa,Lemonada,WenQuanYi Micro Hei Bold", 0.85f},
};

const Face& faceNamed(std::string name) {
    std::ranges::transform(name, name.begin(), g_ascii_tolower);
    return *std::ranges::find_if(kFaces, [&](const Face& face) { return name.find(face.keyword) != name.npos; });
}

PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Labels are scaled and moved freely, so the desktop's hinting and sub-pixel settings must not apply.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        return made;
    }();
    return context;
}

void setText(PangoLayout* layout, const std::string& text) {
    gchar* valid = g_utf8_make_valid(text.c_str(), -1);
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
}

void setFont(PangoLayout* layout, const TextStyle& style, float scale) {
    const Face& face = faceNamed(style.fontName);
    PangoFontDescription* font = pango_font_description_from_string(face.families);
    // Absolute sizes are pixels times PANGO_SCALE: 20 points at scale 2 with a factor of 0.85 make
    // 34 pixels.
    pango_font_description_set_absolute_size(font,
                                             std::max(1.0f, style.fontSize * face.sizeFactor * scale) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void setAlignment(PangoLayout* layout, TextAlignment alignment) {
    // Pango swaps left and right in a paragraph that runs from right to left.
    const bool swapped =
        pango_layout_get_character_count(layout) > 0 && pango_layout_get_direction(layout, 0) == PANGO_DIRECTION_RTL;
    // For Left in a right-to-left text both sides of the comparison are true, so Pango is given
    // right, which it swaps back to left.
    const PangoAlignment side = (alignment == TextAlignment::Left) != swapped ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout, alignment == TextAlignment::Center ? PANGO_ALIGN_CENTER : side);
}

} // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style, float scale)
    : layout_(pango_layout_new(sharedContext()), g_object_unref) {
    PangoLayout* layout = layout_.get();
    const Size box = style.dimensions * scale;
    // The text must be set before the alignment, which reads the direction of its first character.
    setText(layout, text);
    setFont(layout, style, scale);
    // A word wider than the box is broken between characters instead of running out of it.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (box.width > 0) pango_layout_set_width(layout, pango_units_from_double(box.width));
    setAlignment(layout, style.alignment);
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) reportMissing("glyph", text);

    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout, nullptr, &lines);
    // A quarter of the font's size in pixels: 24 points at scale 2 give 12. The upper limit leaves
    // at least half of the longest side for the box.
    margin_ = std::clamp(static_cast<int>(style.fontSize * scale / 4), 1, Image::kMaxSide / 4);
    // Even sides keep a centred label on whole pixels.
    const auto side = [this](float given, int needed) {
        // A needed side of 31 becomes 32, while a given side is only rounded. The cap makes room
        // for both margins within kMaxSide.
        return std::min(given > 0 ? static_cast<int>(std::lround(given)) : needed + needed % 2,
                        Image::kMaxSide - 2 * margin_);
    };
    width_ = side(box.width, lines.width);
    height_ = side(box.height, lines.height);
    const int spare = std::max(0, height_ - lines.height);
    // The alignment's value of 0, 1 or 2 counts halves of the spare height: 10 spare pixels move
    // the lines down by 0, 5 or 10. Lines taller than the box start at its top.
    offset_ = {box.width > 0 ? 0 : -lines.x, spare * static_cast<int>(style.verticalAlignment) / 2};
}

Image TextLayout::paint() const {
    const int width = width_ + 2 * margin_;
    const int height = height_ + 2 * margin_;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, margin_ + offset_.x, margin_ + offset_.y);
    pango_cairo_show_layout(cairo, layout_.get());
    cairo_destroy(cairo);

    // Pending drawing has to reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    Image image =
        Image::fromArgb(cairo_image_surface_get_data(surface), width, height, cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    return image;
}

} // namespace engine
