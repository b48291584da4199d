// The pictures in docs/: a sheet of every layout, and the win rate of each level.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "tools/levels/Campaign.h"
#include "tools/levels/Play.h"

using engine::format;
namespace fs = std::filesystem;

namespace {

// Components run from 0 to 1, as cairo takes them. The struct stays an aggregate so that the brace
// lists in colorOf can fill it in the order red, green, blue.
struct Rgb {
    double r, g, b;
};

// The table is asked first, then kinds 12 to 14 share one brown, and whatever is left comes out
// nearly black. Kind 13 is not in the table and turns brown; kind 20 falls through to the last
// line, so a kind without a colour of its own still shows as a dark dot.
Rgb colorOf(const LevelCell& cell) {
    // Static, so the table is built on the first call and not again for every dot on the sheet.
    static const std::map<int, Rgb> kinds = {{1, {0.96, 0.55, 0.75}}, {2, {0.86, 0.16, 0.18}}, {3, {0.98, 0.82, 0.15}},
                                             {4, {0.20, 0.50, 0.92}}, {5, {0.58, 0.32, 0.80}}, {6, {0.30, 0.75, 0.28}},
                                             {7, {0.45, 0.45, 0.48}}, {8, {0.85, 0.92, 0.97}}, {9, {0.20, 0.85, 0.80}},
                                             {23, {1.0, 1.0, 1.0}},   {36, {0.95, 0.6, 0.2}}};
    const auto found = kinds.find(cell.kind);
    if (found != kinds.end()) return found->second;
    if (cell.kind >= 12 && cell.kind <= 14) return {0.6, 0.4, 0.2};
    return {0.1, 0.1, 0.1};
}

/// Replaces `path` with the whole picture, or leaves what stood there and says why: the pictures are kept in the
/// repository, where one cut short would be committed as it is.
bool writePicture(cairo_surface_t* surface, const std::string& path) {
    // The PNG is gathered in memory, so `path` is not touched before the encoding has succeeded.
    std::string png;
    // Cairo hands over the image in pieces, and each call adds its piece to the string behind
    // `closure`. The lambda must capture nothing, since only then does it convert to the plain
    // function pointer that cairo takes.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) -> cairo_status_t {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo keeps an error on the surface and ignores later drawing to it, so this check also
    // catches a surface that could not be created.
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << format("tarnwick-levels: cannot draw %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return engine::FileSystem::shared().write(path, png);
}

/// One board, each bubble a dot; covers and locks as rings.
void drawBoard(cairo_t* cr, const Level& level, double x0, double y0, double radius) {
    for (int line = 1; line <= level.lineCount(); ++line) {
        for (int cell = 0; cell < Level::width(line); ++cell) {
            // Line and cell stay within lineCount() and width(), which is why the pointer is not
            // tested for null.
            const LevelCell& c = *level.at(line, cell);
            if (c.isEmpty()) continue;
            const double x = x0 + radius * (1 + 2 * cell + (line % 2 == 0));
            // Lines lie sqrt(3) radii apart, about 5.54 for a radius of 3.2, so that each bubble
            // nestles between two of the line above.
            const double y = y0 + radius * (1 + (line - 1) * std::sqrt(3.0));
            const Rgb rgb = colorOf(c);
            cairo_set_source_rgb(cr, rgb.r, rgb.g, rgb.b);
            cairo_arc(cr, x, y, radius * 0.92, 0, 2 * M_PI);
            cairo_fill(cr);
            // There is one ring at most: a lock makes it yellow, whatever else the cell has, and
            // props or a face alone make it white.
            if (c.props != 0 || c.lock != 0 || c.face != 0) {
                cairo_set_source_rgb(cr, c.lock ? 0.9 : 1, c.lock ? 0.7 : 1, c.lock ? 0.1 : 1);
                cairo_set_line_width(cr, radius * 0.35);
                // The stroke reaches from 0.425 to 0.775 of the radius, so the ring lies inside
                // the dot and the kind's colour stays visible around it.
                cairo_arc(cr, x, y, radius * 0.6, 0, 2 * M_PI);
                cairo_stroke(cr);
            }
        }
    }
}

// Boxes are filled from left to right in the order of the map, which is by rising number. The
// place counts the levels present and not their numbers, so a gap in the numbering leaves no hole.
bool drawSheet(const std::map<int, Level>& levels, const std::string& path) {
    constexpr int kColumns = 25;
    constexpr double kRadius = 3.2;
    constexpr double kBoxWidth = 2 * kRadius * 11 + 12;
    constexpr double kBoxHeight = 200;
    // Rounds up, so that a row begun gets its full height: 26 levels need (26 + 24) / 25 = 2 rows.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kColumns * kBoxWidth),
                                                          static_cast<int>(rows * kBoxHeight));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.16, 0.2, 0.28);
    cairo_paint(cr);
    int place = 0;
    for (const auto& [number, level] : levels) {
        const int column = place % kColumns;
        const int row = place / kColumns;
        const double x = column * kBoxWidth + 6;
        const double y = row * kBoxHeight + 14;
        // The largest radius at which all the lines fit into the 180 pixels kept for the board. Up
        // to 32 lines this is above 3.2 and the usual radius holds; 33 lines give 180 / 57.4,
        // about 3.13, and are drawn a little smaller.
        const double fits = (kBoxHeight - 20) / (2 + (level.lineCount() - 1) * std::sqrt(3.0));
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_move_to(cr, x, y - 3);
        cairo_set_font_size(cr, 10);
        cairo_show_text(cr, format("%d%s", number, level.mode == kDragonMode ? " a" : "").c_str());
        drawBoard(cr, level, x, y, std::min(kRadius, fits));
        ++place;
    }
    // The result is kept so that the context and the surface are released whether or not the file
    // was written.
    const bool isWritten = writePicture(surface, path);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return isWritten;
}

bool drawPlot(const std::map<int, double>& rates, int games, const std::string& path) {
    constexpr double kWidth = 1000;
    constexpr double kHeight = 360;
    constexpr double kLeft = 50;
    constexpr double kBottom = 40;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Level 1 lands at x = 50 and the last level at 980, which leaves 20 pixels at the right.
    const auto px = [&](double level) { return kLeft + (kWidth - kLeft - 20) * (level - 1) / (kLevelCount - 1); };
    // Pixels count downwards, so a higher rate gives a smaller y: 0 lies at 320, 0.2 at 262 and 1
    // at 30.
    const auto py = [&](double rate) { return kHeight - kBottom - (kHeight - kBottom - 30) * rate; };

    cairo_set_font_size(cr, 11);
    cairo_set_line_width(cr, 0.5);
    for (int tenth = 0; tenth <= 10; tenth += 2) {
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_move_to(cr, kLeft, py(tenth / 10.0));
        cairo_line_to(cr, kWidth - 20, py(tenth / 10.0));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_move_to(cr, 8, py(tenth / 10.0) + 4);
        cairo_show_text(cr, format("%d%%", tenth * 10).c_str());
    }
    for (int level = 25; level <= kLevelCount; level += 25) {
        cairo_move_to(cr, px(level) - 8, kHeight - kBottom + 16);
        cairo_show_text(cr, std::to_string(level).c_str());
    }
    cairo_move_to(cr, kLeft, 18);
    cairo_show_text(
        cr,
        format("Share of wins by level: the bot with a human aim and no boosters, %d games a level", games).c_str());
    cairo_move_to(cr, kWidth / 2 - 20, kHeight - 8);
    cairo_show_text(cr, "level");

    cairo_set_source_rgb(cr, 0.85, 0.2, 0.2);
    cairo_set_line_width(cr, 0.8);
    // Cairo copies the dash lengths during the call, so the temporary array may vanish after it.
    cairo_set_dash(cr, std::array{4.0, 3.0}.data(), 2, 0);
    cairo_move_to(cr, kLeft, py(0.2));
    cairo_line_to(cr, kWidth - 20, py(0.2));
    cairo_stroke(cr);
    // The dash pattern stays with the context; without this reset the curve below would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);

    cairo_set_source_rgb(cr, 0.15, 0.4, 0.8);
    cairo_set_line_width(cr, 1.2);
    bool isFirst = true;
    // The map yields rising levels, so the line runs from left to right. A level without a rate
    // gets no point, and its neighbours are joined straight across.
    for (const auto& [level, rate] : rates) {
        if (isFirst)
            cairo_move_to(cr, px(level), py(rate));
        else
            cairo_line_to(cr, px(level), py(rate));
        isFirst = false;
    }
    cairo_stroke(cr);
    // A line of one point has no length to draw.
    if (rates.size() == 1) {
        cairo_arc(cr, px(rates.begin()->first), py(rates.begin()->second), 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    const bool isWritten = writePicture(surface, path);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return isWritten;
}

} // namespace

// The sheet needs no games and comes first, so a folder that cannot be written to is noticed
// before the long part begins. The rates are printed before the plot is drawn and so are not lost
// if that fails.
int plotLevels(const Options& options) {
    const std::map<int, Level> levels = readLevels(options);
    // A level that cannot be played is refused before either picture changes.
    const std::vector<Game> games = measuringGames(options, levels, false);
    fs::create_directories(options.docs);
    // A picture that cannot be written has said why.
    if (!drawSheet(levels, options.docs + "/levels-sheet.png")) return EXIT_FAILURE;

    const auto results = playGames(games, options.jobs, options.frame,
                                   [](std::size_t done, std::size_t all) { showProgress("plot:", done, all); });
    std::map<int, double> rates;
    // results[i] belongs to games[i]. Each win adds an equal share, so 13 wins in 20 games make
    // 0.65; this holds as long as every level has options.games games. A lost game adds 0 but
    // still creates the entry, so a level that is never won is plotted at the bottom.
    for (std::size_t i = 0; i < games.size(); ++i) rates[games[i].level] += results[i].isWon ? 1.0 / options.games : 0;
    for (const auto& [level, rate] : rates) std::cout << format("level %d: %.0f%% won\n", level, rate * 100);
    return drawPlot(rates, options.games, options.docs + "/win-rate.png") ? EXIT_SUCCESS : EXIT_FAILURE;
}
