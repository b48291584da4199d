/*
 * Lays pictures out in rows from left to right and paints them onto one bitmap. A first pass draws
 * the labels and fixes every position, because the sheet can only be created once its size is
 * known. A second pass paints patch, picture and label there, matching labels and places to the
 * exhibits by index.
 */
#include "tools/bake/preview/ContactSheet.h"

#include <algorithm>

#include "tools/bake/picture/Render.h"
#include "tools/bake/source/Palette.h"

namespace bake {
namespace {

constexpr int kRowWidth = 1560;
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;

Bitmap drawLabel(const std::string& text) {
    const Style style{.size = 11, .weight = 0.1};
    return renderFigure(
        drawCaption(text, style, {{"w", "4000"}, {"h", std::to_string(kLabelHeight)}, {"tight", "1"}}, "t"));
}

void setColor(cairo_t* canvas, const std::string& hex) {
    // Channel 1 of "#7c8ca6" reads "8c", which gives 140 / 255.
    const auto channel = [&](std::size_t index) {
        return std::stoi(hex.substr(1 + 2 * index, 2), nullptr, 16) / 255.0;
    };
    cairo_set_source_rgb(canvas, channel(0), channel(1), channel(2));
}

} // namespace

Bitmap drawContactSheet(const std::vector<Exhibit>& exhibits, const std::string& background) {
    std::vector<Bitmap> labels;
    std::vector<PixelRect> places;
    int x = kGap, y = kGap, width = kGap, height = kGap;
    for (const auto& [label, bitmap] : exhibits) {
        labels.push_back(drawLabel(label));
        const int cellWidth = std::max(bitmap.getWidth(), labels.back().getWidth()) + kGap;
        // The first picture of a row never wraps, so one wider than a row widens the sheet
        // instead.
        if (x > kGap && x + cellWidth > kRowWidth) {
            x = kGap;
            y = height;
        }
        places.push_back({x, y, bitmap.getWidth(), bitmap.getHeight()});
        x += cellWidth;
        width = std::max(width, x);
        // Includes the gap below: a first picture 50 high gives 10 + 50 + 18 + 10 = 88, where the
        // next row starts.
        height = std::max(height, y + bitmap.getHeight() + kLabelHeight + kGap);
    }

    Bitmap sheet(width, height);
    const Canvas canvas = sheet.openCanvas();
    setColor(canvas.get(), Palette().mix(background, "black", 0.4));
    cairo_paint(canvas.get());
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        const PixelRect& place = places[i];
        setColor(canvas.get(), background);
        cairo_rectangle(canvas.get(), place.x, place.y, place.width, place.height);
        cairo_fill(canvas.get());
        exhibits[i].bitmap.setAsSource(canvas.get(), place.x, place.y);
        cairo_paint(canvas.get());
        labels[i].setAsSource(canvas.get(), place.x, place.y + place.height);
        cairo_paint(canvas.get());
    }
    return sheet;
}

} // namespace bake
