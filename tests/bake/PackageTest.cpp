/*
 * Bakes a small content folder into a package and reads the result back, mostly with the engine's
 * own parsers. SetUp writes the sources into a folder named after the test, edit changes one of
 * them, bake runs the baker, and its report or a snapshot of file digests shows what happened. A
 * bake starts from what the last one left in the same package, so the order of edits and bakes
 * matters.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "engine/files/BitmapFont.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PackedTexture.h"
#include "engine/files/PropertyList.h"
#include "engine/files/SpriteSheet.h"
#include "tests/support/TestFolders.h"
#include "tools/bake/Files.h"
#include "tools/bake/package/Baker.h"
#include "tools/bake/preview/Preview.h"

namespace bake {
namespace {

using engine::Color4;
using engine::Size;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Line positions matter here, as the fault test expects errors by file and line. In row, left
// starts at 0 and the second let adds 40 / 2 twice, so it ends at 40. The part loop skips i = 2,
// which leaves a red tile at x = 40 and a blue one at x = 56, both 16 pixels square.
const Params kSources = {
    {"palette.txt", "red #ff0000\nblue #0000ff\n"},
    {"lists.txt", "lang en,ru\n"},
    {"styles.txt", "plain size=32 fill=red\n"},
    {"text/shop.txt", "[buy]\nall Buy\nru Да\n[Hint] list=UIText font=body\nall Go\\non\nzh 走\n"},
    {"tables/Points.plist", "<plist><dict><key>at</key><dict><key>x</key><string>40</string></dict></dict></plist>"},
    {"parts/shared.svg", R"svg(<svg>
        <defs><linearGradient id="paint"><stop stop-color="{color}"/></linearGradient></defs>
        <symbol id="tile" w="16" h="16" color="red"><rect width="{w}" height="{h}" fill="url(#paint)"/></symbol>
        </svg>)svg"},
    {"shop/shop.svg", R"svg(<svg><symbol id="row" w="80" h="48">
        <let left="0"/><let for="i=1..2" left="{left+nth(numbers('tables/Points.plist','at'),0)/2}"/>
        <part for="i=0..2" if="i!=2" of="tile" x="{left+i*16}" y="8" color="{pick(i+1,red,blue)}"/>
        </symbol></svg>)svg"},
    {"shop/bob.json", R"({"parts": {"body": {}}, "animations": {"Hop": {"body.y": [[0, 0], [1, ${height}]]}}})"},
    {"shop/dust.particles", "maxParticles=${n*2} particleLifespan=1\ntextureFileName=dot.png"},
    {"shop/shop.bake", R"(sheet Alert/Shop
  row         row
  buy_{lang}  tile w=120 h=40 color=blue + caption text=shop.buy style=plain w=100 h=36
textures enlarged
  Map.pvr.ccz  tile w=160 h=320
textures
  Particle/dot.png  tile
textures root
  Splash.jpg  tile color=blue
font Font/Body_{lang=en,zh} shows=body style=plain
armature Bob/Bob.ExportJson bob.json height=30
sheet Bob/Bob0 prefix=Bob/
  body  tile
particles Particle/Dust.plist dust.particles n=4
)"},
};

class Package : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, text] : kSources) writeFile(content_ + name, text);
    }

    /// Puts the original source back, with one change.
    void edit(const std::string& name, const std::string& from = "", const std::string& to = "") {
        // Works from the text in kSources, so edits of one file never add up, and edit(name) alone
        // restores it, as an empty from matches at 0 and replaces nothing. A from that does not
        // occur makes replace throw std::out_of_range.
        std::string text = kSources.at(name);
        writeFile(content_ + name, text.replace(text.find(from), from.size(), to));
    }

    BakeReport bake(const std::string& package = "package", const std::string& cache = "") {
        return bakePackage({content_, root_ + package, cache.empty() ? "" : root_ + cache, version_});
    }

    std::string read(const std::string& name) { return readFile(root_ + "package/" + name); }

    Params snapshot(const std::string& package = "package") {
        Params digests;
        for (const auto& name : listFiles(root_ + package))
            digests[name] = digestOf(readFile(root_ + package + "/" + name));
        return digests;
    }

    engine::PackedTexture texture(const std::string& name) {
        return engine::PackedTexture::parse(read(name), settings::kTextureKey, name).value();
    }

    // Must stay declared before content_, whose initialiser reads it.
    const std::string root_ = test::dataFolder() + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    const std::string content_ = root_ + "content/";
    std::string version_ = "1";
};

TEST_F(Package, HoldsTrimmedSheetsAndTexturesForBothScreens) {
    ASSERT_THAT(bake().errors, IsEmpty());

    const auto sheet = engine::SpriteSheet::parse(read("768x1280/Alert/Shop.plist"), "").value();
    // Frames come in manifest order: row, then buy_{lang} for en and ru from lists.txt.
    ASSERT_EQ(sheet.frames.size(), 3u);
    EXPECT_EQ(sheet.frames[2].name, "Shop/buy_ru.png");
    EXPECT_NE(sheet.frames[1].layout.rect, sheet.frames[2].layout.rect);
    const engine::FrameLayout& row = sheet.frames[0].layout;
    EXPECT_EQ(row.size, Size(80, 48));
    // The tiles cover x 40 to 72 and y 8 to 24. Trimming keeps a border of one pixel around them,
    // hence 39, 7 and 34 by 18.
    EXPECT_EQ(engine::Rect(row.trim, row.rect.size), engine::Rect(39, 7, 34, 18));

    // Each use of the shared gradient has its own colour.
    const engine::Image atlas = texture("768x1280/Alert/" + sheet.texture).unpack().value();
    // Counts x from the frame's trimmed edge: column 0 is the clear border, 16 the last red column
    // and 17 the first blue one.
    const auto pixel = [&](int x) { return atlas.at(int(row.rect.minX()) + x, int(row.rect.minY()) + 8); };
    EXPECT_EQ(pixel(0), (Color4{0, 0, 0, 0}));
    EXPECT_EQ(pixel(16), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixel(17), (Color4{0, 0, 255, 255}));

    // The smaller screen scales by 480 / 768 = 0.625, so 80x48 becomes 50x30. The enlarged map
    // shrinks only in nominal size, to 100x200, and keeps its 160x320 pixels.
    EXPECT_EQ(engine::SpriteSheet::parse(read("480x800/Alert/Shop.plist"), "")->frames[0].layout.size, Size(50, 30));
    EXPECT_EQ(texture("480x800/Map.pvr.ccz").getNominalSize(), Size(100, 200));
    EXPECT_EQ(texture("480x800/Map.pvr.ccz").getPixelSize(), Size(160, 320));
    EXPECT_FALSE(snapshot().contains("768x1280/Map.pvr.ccz"));
    EXPECT_TRUE(read("Splash.jpg").starts_with("\xff\xd8"));
    EXPECT_TRUE(read("480x800/Particle/dot.png").starts_with("\x89PNG"));
}

TEST_F(Package, HoldsTextsFontsAndAnimations) {
    ASSERT_THAT(bake().errors, IsEmpty());

    const auto* list = engine::plist::readDictionary(root_ + "package/Text/UIText.plist");
    // Hint alone has list=UIText, so buy stays out. Zh has its own text, while It falls back to
    // the one under all.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->get<engine::Dictionary>("Hint")->valueForKey("Zh")->str(), "走");
    EXPECT_EQ(list->get<engine::Dictionary>("Hint")->valueForKey("It")->str(), "Go\non");

    const auto charactersIn = [&](const std::string& name) {
        std::u32string characters;
        const auto font = engine::BitmapFont::parse(read(name), name).value();
        // A glyph without a positive advance turns into ?, which the expected strings lack. They
        // hold the space, the digits and each letter of the font=body text once, without its line
        // break.
        for (const auto& [character, glyph] : font.glyphs) characters += glyph.xAdvance > 0 ? character : U'?';
        return characters;
    };
    EXPECT_EQ(charactersIn("768x1280/Font/Body_en.fnt"), U" 0123456789Gno");
    EXPECT_EQ(charactersIn("480x800/Font/Body_zh.fnt"), U" 0123456789走");

    EXPECT_THAT(read("768x1280/Bob/Bob.ExportJson"), HasSubstr("[1, 30]"));
    const auto* dust = engine::plist::readDictionary(root_ + "package/480x800/Particle/Dust.plist");
    EXPECT_EQ(dust->valueForKey("maxParticles")->intValue(), 8);
}

TEST_F(Package, HoldsSoundsOrNamesTheLineOfABadScore) {
    const std::string score = "sound/button.wav.score";
    writeFile(content_ + score, readFile(test::sourceFolder() + "content/" + score));
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_TRUE(read("Sound/button.wav").starts_with("RIFF"));

    writeFile(content_ + score, "\nnonsense\n");
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("button.wav.score:2: ")));
}

TEST_F(Package, RebakesOnlyWhatAChangeReaches) {
    const std::size_t jobCount = bake().baked.size();
    EXPECT_THAT(bake().baked, IsEmpty());

    // A job is reported under one of its files, so a single entry covers both screens. Jobs depend
    // on what they used and not on whole source files: the Russian text of buy reaches the sheet
    // that draws it but no font, and an unused symbol reaches nothing.
    const struct {
        std::string file, from, to;
        std::vector<std::string> baked;
    } changes[] = {
        {"text/shop.txt", "Да", "Нет", {"768x1280/Alert/Shop.plist"}},
        {"text/shop.txt", "走", "跑", {"768x1280/Font/Body_zh.fnt", "Text/UIText.plist"}},
        {"palette.txt", "#0000ff", "#0000fe", {"768x1280/Alert/Shop.plist", "Splash.jpg"}},
        {"styles.txt",
         "32",
         "30",
         {"768x1280/Alert/Shop.plist", "768x1280/Font/Body_en.fnt", "768x1280/Font/Body_zh.fnt"}},
        {"tables/Points.plist", "40", "30", {"768x1280/Alert/Shop.plist"}},
        {"parts/shared.svg", "<defs>", "<symbol id='unused'/><defs>", {}},
    };
    for (const auto& [file, from, to, baked] : changes) {
        edit(file, from, to);
        EXPECT_EQ(bake().baked, baked) << to;
        // Undoing the edit is a change as well and must reach the same jobs.
        edit(file);
        EXPECT_EQ(bake().baked, baked) << from;
    }

    // A lost output makes its job run again although no source has changed.
    std::filesystem::remove(root_ + "package/480x800/Bob/Bob0.pvr.ccz");
    EXPECT_THAT(bake().baked, ElementsAre("768x1280/Bob/Bob0.plist"));
    version_ = "2";
    EXPECT_EQ(bake().baked.size(), jobCount);
}

TEST_F(Package, LosesItsOwnStaleFilesButNoOthers) {
    bake();
    writeFile(root_ + "package/Config.bin", "from another tool");
    edit("shop/shop.bake", "Splash.jpg", "Title.jpg");
    bake();
    EXPECT_FALSE(snapshot().contains("Splash.jpg"));
    EXPECT_TRUE(snapshot().contains("Config.bin"));
}

TEST_F(Package, IsTheSameWhenBakedAgainOrTakenFromTheCache) {
    const auto jobs = bake("first", "cache").baked;
    EXPECT_EQ(bake("second").baked, jobs);
    EXPECT_EQ(snapshot("second"), snapshot("first"));

    const std::string damaged = root_ + "cache/" + listFiles(root_ + "cache").front();
    // One spoilt cache entry may cost only one job its hit, and baking that job afresh must still
    // give the same files.
    writeFile(damaged, readFile(damaged) + "!");
    EXPECT_EQ(bake("third", "cache").fromCache.size(), jobs.size() - 1);
    EXPECT_EQ(snapshot("third"), snapshot("first"));
}

TEST_F(Package, NamesFileAndReasonOfAFaultAndKeepsItsFiles) {
    bake();
    const Params before = snapshot();
    const struct {
        std::string file, from, to, error;
    } faults[] = {
        {"shop/shop.svg", "</symbol>", "</g>", "shop.svg:4: Start-end tags mismatch"},
        {"shop/shop.svg", "of=\"tile\"", "of=\"tyle\"", "shop.svg:3: no drawing 'tyle'"},
        {"shop/shop.svg", "of=\"tile\"", "of=\"row\"", "is a part of itself"},
        {"parts/shared.svg", "{color}", "mauve", "shared.svg:2: no colour 'mauve'"},
        {"parts/shared.svg", "#paint", "#pant", "nothing has the id 'pant'"},
        {"text/shop.txt", "all Buy", "en Buy", "shop.txt:1: [buy] has no 'zh' translation"},
        {"text/shop.txt", "Да", "Даก", "shop.bake:3: no font has a glyph for 'ก'"},
        {"text/shop.txt", "Да", "Купить прямо сейчас",
         "shop.bake:3: \"Купить прямо сейчас\" (ru) does not fit into 100x36"},
        {"styles.txt", "fill", "fil", "styles.txt:1: a style has no key 'fil'"},
        {"shop/shop.bake", "  row ", "  buy_en ", "shop.bake:3: the frame Shop/buy_en.png is also at"},
        {"shop/shop.bake", "Splash.jpg", "480x800/Map.pvr.ccz", "shop.bake:9: 480x800/Map.pvr.ccz is also made at"},
        {"shop/shop.bake", "Splash.jpg", "../Splash.jpg", "is not a file within the package"},
        {"shop/shop.bake", "h=320", "h=5000", "shop.bake:5: a picture cannot be 160x5000"},
        {"shop/bob.json", "{}}", "{}, \"tail\": {}}", "bob.json: none of its sheets has the frame Bob/tail.png"},
        {"shop/bob.json", "body.y", "nose.y", "nose"},
        {"shop/dust.particles", "dot", "spot", "dust.particles: no manifest makes the texture Particle/spot.png"},
    };
    for (const auto& [file, from, to, error] : faults) {
        edit(file, from, to);
        EXPECT_THAT(bake().errors, testing::Contains(HasSubstr(error)));
        EXPECT_THAT(bake().errors, testing::Not(IsEmpty())) << "the second time: " << error;
        EXPECT_EQ(snapshot(), before) << error;
        edit(file);
    }
    EXPECT_THAT(bake().errors, IsEmpty());
}

TEST_F(Package, MendsAJobThatWasWrittenOnlyInPart) {
    bake();
    const Params before = snapshot();
    edit("tables/Points.plist", "40", "30");
    // Returning false makes a step fail. Only the write of one texture does, so other files of the
    // same job may already be new.
    engine::FileSystem::shared().setFaultInjector([](engine::FileStep step, const std::string& path) {
        return step != engine::FileStep::Write || !path.ends_with("768x1280/Alert/Shop.pvr.ccz");
    });
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("cannot write")));

    // The sources now match the last complete bake again, yet the package may hold part of a newer
    // one. The job must run rather than count as up to date. The injector sits in the shared file
    // system and has to go first.
    engine::FileSystem::shared().setFaultInjector({});
    edit("tables/Points.plist");
    EXPECT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Package, PreviewsPicturesAndPosesWithoutABake) {
    const Content content(content_);
    const Bitmap row = drawLines(content, {"row"}, {.zoom = 2, .background = "none", .folder = "shop"});
    // At zoom 2 this is the point 45, 15 of the drawing, inside the red tile at 40 to 56 by 8 to
    // 24.
    EXPECT_EQ(row.at(90, 30), 0xffff0000u);

    // The body stands low in the first pose, and 30 pixels higher in the last.
    const Bitmap poses = showMatches(content, {"*/Bob.ExportJson"}, {});
    std::vector<engine::Point> body;
    // Goes column by column from the top, so the first hit is the body's top left pixel in the
    // first pose and the last hit its bottom right pixel in the last pose.
    for (int x = 0; x < poses.getWidth(); ++x) {
        for (int y = 0; y < poses.getHeight(); ++y) {
            if (poses.at(x, y) == 0xffff0000u) body.emplace_back(x, y);
        }
    }
    ASSERT_THAT(body, testing::Not(IsEmpty()));
    // y grows downwards: the body's top rises by 30, and the bottom row of a 16 pixel tile lies 15
    // below its top.
    EXPECT_EQ(body.front().y - body.back().y, 30 - 15);
}

} // namespace
} // namespace bake
