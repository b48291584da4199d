/*
 * Makes pictures, sprite sheets and font descriptions with the engine's own writers, then loads
 * them back and compares pixels, sizes and log lines. The small helpers produce the bytes; a test
 * either saves them in the data folder through write() or hands them straight to a reader. The
 * texture key, the content scale and the missing-name handler belong to shared objects, so tests
 * set the key before they load a packed texture, and the sheet test puts the scale and the handler
 * back.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Surface.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFontCache.h"
#include "tests/support/Screen.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using test::Screen;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr TextureKey kKey{1, 2, 3, 4};
const Screen::Rows kPicture{"RRGG", "RRGG", "BB..", "BB.."};

std::string write(const std::string& name, const std::string& bytes) {
    FileSystem::shared().write(test::dataFolder() + name, bytes);
    return test::dataFolder() + name;
}

// The nominal size goes into the file beside the 4 by 4 pixels, so a caller can claim a smaller
// size than the pixels have.
std::string packed(Size nominalSize = {4, 4}) {
    return PackedTexture::serialize(Screen::picture(kPicture), nominalSize, kKey);
}

// savePng() writes only to a path, so the bytes make a detour through a file that the next call
// overwrites.
std::string png(const Image& image) {
    savePng(image, test::dataFolder() + "saved.png");
    return FileSystem::shared().read(test::dataFolder() + "saved.png").value();
}

std::string jpeg() {
    const std::string path = test::dataFolder() + "saved.jpg";
    IMG_SaveJPG(toSurface(Screen::picture({"RRR", "RRR"})).get(), path.c_str(), 100);
    return FileSystem::shared().read(path).value();
}

// The pair 龙, space is kerned by -4 and the reverse pair is not listed, which lets a test tell the
// two orders apart.
BitmapFont font() {
    return {40, "font.png", {{U' ', {{}, 0, 0, 9}}, {U'龙', {{1, 2, 30, 31}, -2, 3, 28}}}, {{{U'龙', U' '}, -4}}};
}

// The frame name holds a slash, a comma and a less-than sign, which has to be escaped in XML, so
// the name itself tests the writer and the parser.
SpriteSheet sheet() {
    return {"sheet.pvr.ccz", {{"Digits/<:,.png", {{1, 0, 1, 1}, {1, 0}, {2, 2}}}}};
}

TEST(PictureFiles, EveryKindShowsItsPixels) {
    Screen screen({4, 4});
    TextureCache::shared().setKey(kKey);
    Sprite* sprite = screen.add(Sprite::create());
    sprite->setAnchorPoint({0, 0});
    const auto show = [&](const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(sprite->setTexture(TextureCache::shared().load(write(name, bytes)))) << name;
        return screen.rows();
    };
    EXPECT_EQ(show("a.pvr.ccz", packed()), kPicture);
    EXPECT_EQ(show("a.png", png(Screen::picture(kPicture))), kPicture);
    // The picture is 3 by 2 and stands on the bottom left corner, so it fills the two lowest rows
    // and leaves the fourth column empty.
    EXPECT_EQ(show("a.jpg", jpeg()), (Screen::Rows{"....", "....", "RRR.", "RRR."}));

    // The file has 4 by 4 pixels but a nominal size of 2 by 2. Scaled by 2, the sprite covers 4 by
    // 4 again, one texture pixel to each screen pixel, so the picture must come out exact.
    show("fine.pvr.ccz", packed({2, 2}));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    sprite->setScale(2);
    EXPECT_EQ(screen.rows(), kPicture) << "enlarged, it is still sharp";
}

TEST(PictureFiles, TranslucentPixelsSurviveAPng) {
    Image image(1, 1);
    image.pixels = {100, 50, 0, 128};
    // The comparison is exact: a save and load that shifts the half-transparent colour by a single
    // step fails.
    EXPECT_EQ(decodeImage(png(image), "")->pixels, image.pixels);
}

TEST(PictureFiles, ADamagedFileGivesNothingAndOneLineWithItsName) {
    TextureCache::shared().setKey(kKey);
    using Reader = std::function<bool(const std::string&)>;
    // Each reader is reduced to accepted or refused, so that one loop can drive all three formats.
    // The name "bad" passed here is what the log line must contain.
    const Reader texture = [](const auto& bytes) {
        return TextureCache::shared().loadFromBytes("bad", bytes) != nullptr;
    };
    const Reader frames = [](const auto& bytes) { return SpriteSheet::parse(bytes, "bad").has_value(); };
    const Reader glyphs = [](const auto& bytes) { return BitmapFont::parse(bytes, "bad").has_value(); };
    const auto expectRefused = [](const Reader& reads, const std::string& bytes) {
        // A fresh capture for each input keeps earlier lines out of the count. ElementsAre with
        // one matcher demands exactly one line, so both silence and a second message fail.
        const test::LogCapture log;
        EXPECT_FALSE(reads(bytes)) << bytes;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("bad"))) << bytes;
    };
    // If the text lacks the pattern, find() gives npos and replace() throws, so a change in the
    // writer's format cannot quietly turn a damaged case into a whole one.
    const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    };

    const std::string pngFile = png(Screen::picture(kPicture));
    const std::pair<Reader, std::string> whole[] = {{texture, packed()},
                                                    {texture, pngFile},
                                                    {texture, jpeg()},
                                                    {frames, sheet().serialize()},
                                                    {glyphs, font().serialize()}};
    for (const auto& [reads, bytes] : whole) {
        // Tries each prefix from the empty one up to two bytes short of the whole: for 100 bytes,
        // the lengths 0 to 98. Adding 1 on the left avoids subtracting from an unsigned size.
        for (std::size_t size = 0; size + 1 < bytes.size(); ++size) expectRefused(reads, bytes.substr(0, size));
    }
    // Flips one bit in each byte in turn, and no position may go unnoticed. JPEG is not in this
    // list: it carries no checksum, so a flipped bit can still decode, merely to other pixels.
    for (const std::string& bytes : {packed(), pngFile}) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            std::string flipped = bytes;
            flipped[at] ^= 0x40;
            expectRefused(texture, flipped);
        }
    }
    // Only the first of the four key words differs, which must be enough for a refusal.
    expectRefused(texture, PackedTexture::serialize(Image(1, 1), {1, 1}, TextureKey{9, 2, 3, 4}));
    // One pixel beyond the limit, in the width here and in the height of the PNG below; the key is
    // right, so the size alone is at fault.
    expectRefused(texture, PackedTexture::serialize(Image(Image::kMaxSide + 1, 1), {1, 1}, kKey));
    expectRefused(texture, png(Image(1, Image::kMaxSide + 1)));
    // A floating-point parser may accept "nan", and comparisons with it are false, so a plain
    // range check can let it through.
    expectRefused(frames, replaced(sheet().serialize(), "2 2", "2 nan"));
    // The number does not fit into 32 bits, so it must be refused rather than wrapped into some
    // other width.
    expectRefused(glyphs, replaced(font().serialize(), "width=30", "width=99999999999"));
}

TEST(PictureFiles, AFontDescriptionReadsBackAsWritten) {
    const auto loaded = BitmapFontCache::shared().load(write("font.fnt", font().serialize()));
    ASSERT_TRUE(loaded);
    // The description names its atlas as plain "font.png"; loading turns that into a path in the
    // description's own folder.
    EXPECT_EQ(loaded->atlas, test::dataFolder() + "font.png");
    EXPECT_EQ(loaded->lineHeight, 40);
    EXPECT_EQ(loaded->glyphs, font().glyphs);
    EXPECT_EQ(loaded->getKerning(U'龙', U' '), -4);
    EXPECT_EQ(loaded->getKerning(U' ', U'龙'), 0);
}

TEST(SpriteFrameCache, RemovingASheetSparesLiveSpritesAndOtherSheets) {
    TextureCache::shared().setKey(kKey);
    View::shared().setContentScale(2);
    std::vector<std::string> missing;
    setMissingHandler([&](std::string_view, std::string_view name) { missing.emplace_back(name); });
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    // Textures of other tests may still be loaded, so the checks below compare with this count
    // instead of zero.
    const std::size_t bytesBefore = Texture::totalBytes();
    const std::string frame = sheet().frames[0].name;
    write("sheet.pvr.ccz", packed({2, 2}));
    const std::string first = write("sheet.plist", sheet().serialize());
    // The twin has the same frame name and the same texture file as the first sheet, so each
    // removal has to respect what the other sheet still provides.
    const std::string second = write("twin.plist", sheet().serialize());

    ASSERT_TRUE(cache.addSheet(first) && cache.addSheet(first) && cache.addSheet(second));
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(frame);
    // The frame measures 2 by 2 in the sheet, which is 1 by 1 at a content scale of 2.
    EXPECT_EQ(sprite->getContentSize(), Size(1, 1));
    EXPECT_EQ(sprite->getSpriteFrame()->getArea(), Rect(0.5f, 0.5f, 0.5f, 0.5f));

    cache.removeSheetAndTexture(first);
    // The twin still lists the frame, so the name outlives the first sheet even though that
    // sheet's texture was told to go.
    EXPECT_NE(cache.find(frame), nullptr);
    cache.removeSheet(second);
    EXPECT_EQ(cache.find(frame), nullptr);
    // A failed find() does not report the name; only the attempt to create a sprite from it does.
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(Sprite::createWithSpriteFrameName(frame), nullptr);
    EXPECT_THAT(missing, ElementsAre(frame));

    // Objects waiting in the autorelease pool could still hold the texture, so the pool is emptied
    // before counting. What remains is one texture of 4 by 4 pixels at 4 bytes, 64 in all, kept by
    // the sprite.
    Object::drainPool();
    EXPECT_EQ(Texture::totalBytes(), bytesBefore + 4 * 4 * 4);
    sprite.reset();
    EXPECT_EQ(Texture::totalBytes(), bytesBefore);
    // The handler refers to the local vector, so it has to go before the test returns.
    setMissingHandler({});
    View::shared().setContentScale(1);
}

} // namespace
