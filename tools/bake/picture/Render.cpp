/*
 * Wraps a figure in an SVG document and has librsvg paint it into a bitmap, or gives its SVG as
 * text for comparison. Pictures are first composed from their recipes, each by a Composer of its
 * own, so that parallel renderings share no counters.
 */
#include "tools/bake/picture/Render.h"

#include <cmath>

#include <librsvg/rsvg.h>

#include "engine/core/Log.h"
#include "tools/bake/Error.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/picture/Composer.h"

namespace bake {
namespace {

[[noreturn]] void throwAndFree(GError* fault) {
    // The message belongs to the error and must be copied before that is freed.
    const std::string reason = fault->message;
    g_error_free(fault);
    throw Error(reason);
}

} // namespace

Bitmap renderFigure(const Figure& figure, double zoom) {
    const long width = std::lround(figure.width * zoom);
    const long height = std::lround(figure.height * zoom);
    if (!engine::Image::allowsSize(width, height))
        throw Error(engine::format("a picture cannot be %ldx%ld", width, height));

    // The viewBox keeps the figure's own units, so the zoom only shows in the pixel size. Without
    // "none" a size rounded from 10.4 to 10 pixels would leave a margin instead of being stretched
    // slightly. SVG filters work in linear RGB by default, which would change the look of blurs.
    const std::string document =
        engine::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g" preserveAspectRatio="none")"
                       R"( color-interpolation-filters="sRGB">)",
                       figure.width, figure.height) +
        figure.svg + "</svg>";
    GError* fault = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &fault),
        g_object_unref);
    if (!svg) throwAndFree(fault);

    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(svg.get(), bitmap.openCanvas().get(), &viewport, &fault)) throwAndFree(fault);
    return bitmap;
}

Bitmap renderPicture(const Content& content, const PictureRecipe& recipe, double zoom) {
    return at(recipe.place,
              [&] { return renderFigure(Composer(content, Composer::Letters::Drawn).compose(recipe), zoom); });
}

std::vector<Bitmap> renderPictures(const Content& content, const std::vector<PictureRecipe>& recipes, double zoom) {
    // The slots exist before the work starts, so each task writes only its own and the order is
    // that of the recipes.
    std::vector<Bitmap> bitmaps(recipes.size());
    parallelFor(recipes.size(), [&](std::size_t i) { bitmaps[i] = renderPicture(content, recipes[i], zoom); });
    return bitmaps;
}

std::string describePicture(const Content& content, const PictureRecipe& recipe) {
    const Figure figure =
        at(recipe.place, [&] { return Composer(content, Composer::Letters::Described).compose(recipe); });
    // The size is added because the figure's SVG lacks the frame that renderFigure builds from it.
    return recipe.name + engine::format(" %gx%g ", figure.width, figure.height) + figure.svg;
}

} // namespace bake
