/*
 * Makes the jobs for sprite sheets and single textures. The pictures are rendered once at full
 * size, then scaled for each resolution and encoded. The files that a job's bake returns have to
 * come in the order of its outputs, which inEachResolution() lists folder by folder. The lambdas
 * refer to the content and blocks, which must outlive the jobs.
 */
#include <algorithm>
#include <cmath>

#include "BuildSettings.h"
#include "engine/files/PackedTexture.h"
#include "engine/files/SpriteSheet.h"
#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/package/Jobs.h"
#include "tools/bake/picture/Atlas.h"
#include "tools/bake/picture/Render.h"

namespace bake {
namespace {

const std::string kPackedEnding = ".pvr.ccz";

// Rounds to the nearest pixel but never to 0: at a scale of 0.625, 50 becomes 31.
int scaledLength(int pixels, const Resolution& resolution) {
    return std::max(1, static_cast<int>(std::lround(pixels * resolution.scale)));
}

Bitmap scaledFor(const Bitmap& bitmap, const Resolution& resolution) {
    return bitmap.resized(scaledLength(bitmap.getWidth(), resolution), scaledLength(bitmap.getHeight(), resolution));
}

/// The nominal size is the one that the bitmap would have in `resolution`.
std::string pack(const Bitmap& bitmap, const Resolution& resolution = kLargePhone) {
    // With the default resolution this is the bitmap's own size. A bitmap 160 wide that is packed
    // for kSmallPhone keeps its 160 pixels but counts as 100 wide.
    const engine::Size nominal(scaledLength(bitmap.getWidth(), resolution),
                               scaledLength(bitmap.getHeight(), resolution));
    const auto key = settings::kTextureCipher ? std::optional(settings::kTextureKey) : std::nullopt;
    return engine::PackedTexture::serialize(bitmap.toImage(), nominal, key);
}

std::string encode(const Bitmap& bitmap, const PictureRecipe& picture) {
    if (picture.name.ends_with(kPackedEnding)) return pack(bitmap);
    if (picture.name.ends_with(".png")) return bitmap.toPng();
    if (picture.name.ends_with(".jpg")) return bitmap.toJpeg();
    throw Error(picture.place + ": the name of a texture ends in .pvr.ccz, .png or .jpg");
}

// Appends two files, the list of frames and then its atlas, in the order that sheetJob() names
// them.
void addSheetFiles(const Block& block, const std::vector<Bitmap>& pictures, const Resolution& resolution,
                   std::vector<std::string>& files) {
    const bool trims = numberOr(block.params, "trim", 1) != 0;
    engine::SpriteSheet sheet{stemOf(block.name) + kPackedEnding};
    std::vector<Bitmap> cutOuts;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Scaled before it is trimmed, so that the offset and the clear border count in pixels of
        // this resolution.
        const Bitmap whole = scaledFor(pictures[i], resolution);
        const PixelRect kept = trims ? whole.findInk() : PixelRect{0, 0, whole.getWidth(), whole.getHeight()};
        cutOuts.push_back(whole.cropped(kept));
        // The frame keeps the offset and the untrimmed size along with the cut-out. If a picture
        // 100 wide has ink from x = 20 to 49, it is cut at 19 to a width of 32, and still records
        // 100.
        sheet.frames.push_back({block.pictures[i].name, {{}, {kept.x, kept.y}, {whole.getWidth(), whole.getHeight()}}});
    }
    const Atlas atlas = packAtlas(cutOuts);
    // The places are known only once all cut-outs are packed. The atlas lists them in the order of
    // the pictures, even where two share a box.
    for (std::size_t i = 0; i < pictures.size(); ++i) sheet.frames[i].layout.rect = atlas.rects[i].toRect();
    files.push_back(sheet.serialize());
    files.push_back(pack(atlas.bitmap));
}

// Covers the sheet's parameters and every picture in order, each as a digest to keep the text
// short. Two frames of one name are refused here, so the mistake shows when the job is described,
// before any drawing.
std::string describeSheet(const Content& content, const Block& sheet) {
    std::string description = describe(sheet.params);
    std::map<std::string, std::string> places;
    for (const PictureRecipe& picture : sheet.pictures) {
        const auto [other, isNew] = places.emplace(picture.name, picture.place);
        if (!isNew) throw Error(picture.place + ": the frame " + picture.name + " is also at " + other->second);
        description += digestOf(describePicture(content, picture));
    }
    return description;
}

} // namespace

std::string sheetFileOf(const Block& sheet) {
    // "hud" becomes "hud.plist", while a name that has an ending stays as it is.
    return withoutEnding(sheet.name) == sheet.name ? sheet.name + ".plist" : sheet.name;
}

Job sheetJob(const Content& content, const Block& sheet) {
    const auto bake = [&] {
        const std::vector<Bitmap> pictures = renderPictures(content, sheet.pictures);
        std::vector<std::string> files;
        for (const Resolution& resolution : kResolutions) {
            // An Error from packing knows nothing of the sheet, so at() supplies its place.
            at(sheet.place, [&] { addSheetFiles(sheet, pictures, resolution, files); });
        }
        return files;
    };
    return {sheet.place, inEachResolution({sheetFileOf(sheet), withoutEnding(sheet.name) + kPackedEnding}),
            [&] { return describeSheet(content, sheet); }, bake};
}

Job textureJob(const Content& content, const Block& textures, const PictureRecipe& picture) {
    // The job starts without outputs or a bake function; each branch below sets both, or throws.
    Job job{picture.place, {}, [&] { return describePicture(content, picture); }};
    if (textures.name.empty()) {
        job.outputs = inEachResolution({picture.name});
        job.bake = [&] {
            const Bitmap bitmap = renderPicture(content, picture);
            std::vector<std::string> files;
            for (const Resolution& resolution : kResolutions)
                files.push_back(encode(scaledFor(bitmap, resolution), picture));
            return files;
        };
    } else if (textures.name == "enlarged") {
        // Of the three formats, only the packed one records a nominal size apart from its pixels.
        if (!picture.name.ends_with(kPackedEnding)) throw Error(picture.place + ": only a .pvr.ccz can be enlarged");
        job.outputs = {kSmallPhone.folder + picture.name};
        job.bake = [&] { return std::vector{pack(renderPicture(content, picture), kSmallPhone)}; };
    } else if (textures.name == "root") {
        job.outputs = {picture.name};
        // A single file outside the resolution folders, in its full size.
        job.bake = [&] { return std::vector{encode(renderPicture(content, picture), picture)}; };
    } else {
        throw Error(textures.place + ": 'textures' is followed by 'enlarged', 'root' or nothing");
    }
    return job;
}

} // namespace bake
