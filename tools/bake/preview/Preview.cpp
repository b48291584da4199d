/*
 * Picks or parses picture recipes, renders them and puts the results on a contact sheet.
 * showMatches walks the content's blocks and collects pictures by pattern and language, with pose
 * strips and font specimens kept apart until the end. drawLines builds its recipes from lines of
 * text instead. Both resolve the background through the content's palette, except for a single
 * transparent drawing.
 */
#include "tools/bake/preview/Preview.h"

#include <algorithm>
#include <filesystem>

#include <fnmatch.h>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/picture/Font.h"
#include "tools/bake/picture/Render.h"
#include "tools/bake/preview/PoseStrips.h"

namespace bake {
namespace {

// A pattern may fit the name as it stands or what withoutEnding leaves of it.
bool matches(const std::vector<std::string>& patterns, const std::string& name) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 ||
               fnmatch(pattern.c_str(), withoutEnding(name).c_str(), 0) == 0;
    });
}

bool matchesBlock(const std::vector<std::string>& patterns, const Block& block) {
    // Cuts the place at its last colon, so "ui/main:12" gives "ui/main". Without a colon the whole
    // place remains.
    const std::string manifest = block.place.substr(0, block.place.rfind(':'));
    return matches(patterns, block.name) || std::ranges::any_of(patterns, [&](const std::string& pattern) {
               // Passing an error code makes a pattern that names no existing file, such as
               // "button*", count as no match instead of throwing.
               std::error_code notAFile;
               return std::filesystem::equivalent(pattern, manifest, notAFile);
           });
}

bool isInLanguage(const Params& params, const std::string& language) {
    // The wanted language is also the fallback, so a picture without "lang" fits every language.
    // For "de", a picture with lang=en is left out.
    return language.empty() || textOr(params, "lang", language) == language;
}

std::vector<Exhibit> exhibitsOf(const Content& content, const std::vector<PictureRecipe>& recipes, double zoom) {
    std::vector<Bitmap> bitmaps = renderPictures(content, recipes, zoom);
    std::vector<Exhibit> exhibits;
    // Relies on the bitmaps coming back in the order of the recipes.
    for (std::size_t i = 0; i < recipes.size(); ++i)
        exhibits.push_back({stemOf(recipes[i].name), std::move(bitmaps[i])});
    return exhibits;
}

std::string backgroundOf(const Content& content, const PreviewOptions& options) {
    return content.getFunctions().getPalette().resolve(options.background);
}

} // namespace

Bitmap showMatches(const Content& content, const std::vector<std::string>& patterns, const PreviewOptions& options) {
    const std::string background = backgroundOf(content, options);
    std::vector<PictureRecipe> recipes;
    std::vector<Exhibit> others;
    for (const Block& block : content.getBlocks()) {
        const bool whole = matchesBlock(patterns, block) && isInLanguage(block.params, options.language);
        // A picture can get in by its own name even if its block does not match. Its language is
        // read from the first layer, so it must have at least one.
        std::ranges::copy_if(block.pictures, std::back_inserter(recipes), [&](const PictureRecipe& picture) {
            return (whole || matches(patterns, picture.name)) &&
                   isInLanguage(picture.layers.front().params, options.language);
        });
        if (whole && (block.kind == BlockKind::Armature || block.kind == BlockKind::Skeleton)) {
            std::ranges::move(
                drawPoseStrips(content, checkRig(content, block), options.animations, options.zoom, background),
                std::back_inserter(others));
        } else if (whole && block.kind == BlockKind::Font) {
            others.push_back({stemOf(block.name), drawSpecimen(content, block)});
        }
    }
    // All pictures are rendered in a single call, and rigs and fonts follow them on the sheet.
    std::vector<Exhibit> exhibits = exhibitsOf(content, recipes, options.zoom);
    std::ranges::move(others, std::back_inserter(exhibits));
    if (exhibits.empty()) throw Error("nothing matches");
    return drawContactSheet(exhibits, background);
}

Bitmap drawLines(const Content& content, const std::vector<std::string>& lines, const PreviewOptions& options) {
    // The lines are parsed with a definite language, English if none is chosen.
    const Scope scope(content.getFunctions(), {{"lang", options.language.empty() ? "en" : options.language}});
    // Appending an empty path adds the closing slash: "ui" becomes "ui/", while an empty folder
    // stays empty.
    const std::string folder = (std::filesystem::path(options.folder) / "").string();
    std::vector<PictureRecipe> recipes;
    recipes.reserve(lines.size());
    for (const std::string& line : lines) {
        // The first word names the drawing, and the quoted line stands in for its place in a
        // manifest.
        recipes.push_back({splitFirstWord(line).first, "'" + line + "'", folder, parseLayers(splitWords(line), scope)});
    }
    // Returns before the background is looked up, and without patch or label.
    if (options.background == "none" && recipes.size() == 1)
        return renderPicture(content, recipes.front(), options.zoom);
    return drawContactSheet(exhibitsOf(content, recipes, options.zoom), backgroundOf(content, options));
}

} // namespace bake
