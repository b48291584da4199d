/*
 * Checks the layout of labels built from sprite frames and from bitmap fonts, and the animations
 * that move their glyphs. The fixture writes a sheet and two fonts with round sizes, so the
 * expected positions can be worked out by hand. letterPlaces() reads the visible glyphs back in
 * the label's own space, which is how most layouts are compared. The later tests run effects on
 * the stage and expect the glyphs to return to the places they had before.
 */
#include <gmock/gmock.h>

#include "KRKit/KRSupport/KRLabelBMFontAnimated.h"
#include "KRKit/KRSupport/PlainLabelSpriteFrame.h"
#include "KRKit/Language/KRLanguageHelper.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "tests/support/Stage.h"
#include "tests/support/TestPackage.h"

using namespace engine;
using namespace korvane;
using testing::ElementsAre;

namespace {

std::vector<Point> letterPlaces(const KRLetterLabel* label) {
    std::vector<Point> places;
    for (const Node* letter : label->getLettersNode()->getChildren()) {
        // Hidden letters are skipped, so ones left over from a longer text do not count.
        if (letter->isVisible()) places.push_back(label->getLettersNode()->getPosition() + letter->getPosition());
    }
    return places;
}

class Labels : public testing::Test {
protected:
    /// Frames of 20 x 30, and a font whose glyphs are 10 x 40.
    Labels() {
        package.writeSheet("digits.plist", {"n_1.png", "n_2.png", "n_万.png"}, {20, 30});
        SpriteFrameCache::shared().addSheet("digits.plist");
        font.lineHeight = 40;
        // There is no glyph for the question mark, which the tests use as the unknown character. A
        // space has a glyph and is 10 wide.
        for (const char32_t character : std::u32string(U"abcя ")) font.glyphs[character] = {{0, 0, 10, 40}, 0, 0, 10};
        font.kernings[{'c', 'a'}] = -2;
        for (const std::string name : {"font", "other"}) {
            font.atlas = name + ".png";
            package.writePng(font.atlas, {10, 40});
            package.write(name + ".fnt", font.serialize());
        }
    }

    test::TestPackage package;
    test::Stage stage;
    BitmapFont font;
};

TEST_F(Labels, FrameLabelsLayOutLinesGapsAndShorterTexts) {
    // Two frames of 20 make the width of 40, and two rows of 30 with a gap of 1 make the height of
    // 61.
    KRLabelSpriteFrame* label = KRLabelSpriteFrame::create("12\n2万", "n_");
    EXPECT_EQ(label->getContentSize(), Size(40, 61));
    label->setCharacterOffset({2, 1});
    // The points are the middle of each letter's left edge: 15 is half a row, 46 is one row and
    // the gap higher, and 22 is a frame plus the offset of 2.
    EXPECT_THAT(letterPlaces(label), ElementsAre(Point(0, 46), Point(22, 46), Point(0, 15), Point(22, 15)));

    label->setString(" 1?2");
    // The leading space takes no room, while the unknown character leaves an empty place of 20
    // after the gap: 20 + 2 + 20 = 42.
    EXPECT_THAT(letterPlaces(label), ElementsAre(Point(0, 15), Point(42, 15)));
    label->setIgnoreSpaceCharacter(true);
    // With spaces ignored the unknown character takes no room either, which leaves two frames and
    // one gap.
    EXPECT_EQ(label->getContentSize(), Size(42, 30));
    label->setOpacity(100);
    EXPECT_EQ(label->getLettersNode()->getChildByTag(1)->getDisplayedOpacity(), 100);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());

    const auto* plain = PlainLabelSpriteFrame::create("1?2\n1 2\n", "n_", "digits.pvr.ccz");
    EXPECT_EQ(plain->getContentSize(), Size(60, 61));
    // This label places letters by their lower left corner. The unknown character takes no room,
    // the space takes 20, and the final line break adds no row.
    EXPECT_THAT(letterPlaces(plain), ElementsAre(Point(0, 31), Point(20, 31), Point(0, 0), Point(40, 0)));
}

TEST_F(Labels, WrappingLosesNoCharacter) {
    const struct {
        std::u32string text;
        float width;
        bool anywhere;
        std::u32string wrapped;
    } cases[] = {{U"aa bb  aaa b", 70, false, U"aa bb\naaa b"},
                 {U"aaaaaa b", 30, false, U"aaaaaa\nb"},
                 {U"a\n\nbbb aa", 30, false, U"a\n\nbbb\naa"},
                 {U"я яяяяя", 30, true, U"я я\nяяя\nя"},
                 {U"a??bb", 20, true, U"a??b\nb"},
                 {U"ab", 3, true, U"a\nb"}};
    for (const auto& [text, width, anywhere, wrapped] : cases)
        EXPECT_EQ(wrapText(font, text, width, anywhere), wrapped);
}

TEST_F(Labels, FontLabelsKernAlignAndWrapInPoints) {
    // Two pixels to a point make a glyph 5 x 20 points, while the wrapping width of 15 is already
    // in points.
    View::shared().setContentScale(2);
    KRLanguageHelper::setCurrentLanguage(KRLanguageType::English);
    KRLabelBMFont* label = KRLabelBMFont::create("c?ab a\n", "font.fnt", 15, KRTextAlignment::Center);
    EXPECT_EQ(label->getContentSize(), Size(14, 40));
    // The kerning of c and a applies across the unknown character: c is centred at 2.5, a at 6.5
    // instead of 7.5, and b at 11.5. The first line is 14 wide, so the lone a of the second is
    // centred at 7.
    const std::vector<Point> places{{2.5, 30}, {6.5, 30}, {11.5, 30}, {7, 10}};
    EXPECT_EQ(letterPlaces(label), places);
    // A second layout starts from already aligned glyphs and must not shift them again.
    label->updateLabel();
    EXPECT_EQ(letterPlaces(label), places);

    label->setLineKerning(20);
    // The kerning is in pixels, so 20 lifts the last line by 10 points. The line also goes back to
    // the left, where half a glyph is 2.5.
    EXPECT_EQ(letterPlaces(label).back(), Point(2.5, 20));
    label->setScale(0.5f);
    EXPECT_EQ(label->getContentSize().height, 20);

    KRLanguageHelper::setCurrentLanguage(KRLanguageType::Russian);
    // In Russian a word may be broken: three glyphs of 5 fill the width and the fourth starts a
    // second line.
    EXPECT_EQ(KRLabelBMFont::create("яяяя", "font.fnt", 15)->getContentSize(), Size(15, 40));
}

TEST_F(Labels, ALineKerningLeavesTheLinesAtTheLeftUntilTheNextLayout) {
    KRLabelBMFont* label =
        KRLabelBMFont::create("aaaa\na", "font.fnt", KRLabelBMFont::kNoWrapping, KRTextAlignment::Center);
    EXPECT_EQ(letterPlaces(label).back(), Point(20, 20));
    label->setLineKerning(10);
    // Changing the kerning places the glyphs again without aligning them, so the lone a goes from
    // the centre at 20 to 5, half its width. Only updateLabel() centres it again.
    EXPECT_EQ(letterPlaces(label).back(), Point(5, 30));
    label->updateLabel();
    EXPECT_EQ(letterPlaces(label).back(), Point(20, 30));
}

TEST_F(Labels, ANewFontOrAnUnlaidTextAlsoLeavesTheLinesAtTheLeft) {
    // Both calls place the glyphs without aligning them; the false passed to setString() leaves
    // the layout out.
    const std::function<void(KRLabelBMFont*)> placings[] = {
        [](KRLabelBMFont* label) { label->setFntFile("other.fnt"); },
        [](KRLabelBMFont* label) { label->setString("aaaa\na", false); }};
    for (const auto& placeAgain : placings) {
        KRLabelBMFont* label =
            KRLabelBMFont::create("aaaa\na", "font.fnt", KRLabelBMFont::kNoWrapping, KRTextAlignment::Center);
        placeAgain(label);
        EXPECT_EQ(letterPlaces(label).back(), Point(5, 20));
        label->updateLabel();
        EXPECT_EQ(letterPlaces(label).back(), Point(20, 20));
    }
}

TEST_F(Labels, FontLabelsTintTheirGlyphsButSayTheyDoNotCascade) {
    KRLabelBMFont* label = KRLabelBMFont::create("ab", "font.fnt");
    label->setOpacity(100);
    label->setColor({200, 100, 0});
    const Node* glyph = label->getLettersNode()->getChildByTag(1);
    EXPECT_EQ(glyph->getDisplayedOpacity(), 100);
    EXPECT_EQ(glyph->getDisplayedColor(), (Color3{200, 100, 0}));
    // The glyphs take the tint although the label denies cascading, so these flags can't be used
    // to tell whether a tint reaches them.
    EXPECT_FALSE(label->isCascadeOpacityEnabled());
    EXPECT_FALSE(label->isCascadeColorEnabled());
}

TEST_F(Labels, AFontMayBeMissingAbsentOrChanged) {
    EXPECT_EQ(KRLabelBMFont::create("a", "missing.fnt"), nullptr);
    KRLabelBMFont* label = KRLabelBMFont::create();
    label->setString("a");
    EXPECT_TRUE(letterPlaces(label).empty());
    const test::LogCapture log;
    // The last file does not exist, and a failed load must leave the font before it in use.
    for (const char* file : {"font.fnt", "other.fnt", "missing.fnt"}) label->setFntFile(file);
    EXPECT_EQ(label->getLettersNode()->getChildByTag<Sprite>(0)->getTexture()->getName(), "other.png");

    KRLabelBMFont::create("a", "");
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"Classes/KRKit/KRSupport/KRLabelBMFont, setFntFile, line 921: "
                                                  "KRLabelBMFont: Impossible to create font. Please check file",
                                                  "Classes/KRKit/KRSupport/KRLabelBMFont, initWithString, line 124: "
                                                  "Invalid params for KRLabelBMFont"}));
}

TEST_F(Labels, TheTypewriterShowsGlyphsInTurnAndThenCallsBack) {
    auto* label = stage.add(KRLabelBMFontAnimated::create("abcab", "font.fnt"));
    int calls = 0;
    label->animateInTypewriter(2, true, [&] { ++calls; });
    stage.wait(1.1f);
    // A reference to the live child list, so the size read at the end is the one after the effect.
    const auto& glyphs = label->getLettersNode()->getChildren();
    EXPECT_EQ(glyphs[2]->getScale(), 1);
    EXPECT_EQ(glyphs[3]->getScale(), 0);
    EXPECT_EQ(calls, 0);
    stage.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(glyphs.size(), 4u);
}

TEST_F(Labels, EffectsBringEveryGlyphHomeHoweverFewThereAre) {
    using Label = KRLabelBMFontAnimated;
    const std::function<void(Label*)> effects[] = {
        [](Label* label) { label->animateJump(1, 20); }, [](Label* label) { label->animateInRevealFromLeft(1); },
        [](Label* label) { label->animateInSpin(1, 2); }, [](Label* label) { label->animateStretchElastic(1, 1, 2); },
        [](Label* label) { label->animateInVortex(1, 1); }};
    for (const char* text : {"", "a", "abcab"}) {
        for (const auto& effect : effects) {
            Label* label = stage.add(Label::create(text, "font.fnt"));
            // A copy, so the pairing with homes holds even if the effect changes the label's child
            // list. It needs every glyph visible, because homes leaves out hidden ones.
            const auto glyphs = label->getLettersNode()->getChildren();
            const auto homes = letterPlaces(label);
            effect(label);
            stage.wait(3.1f);
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                EXPECT_LT(glyphs[i]->getPosition().distanceTo(homes[i]), 0.01f) << text << &effect - effects;
                EXPECT_EQ(glyphs[i]->getDisplayedOpacity(), 255);
            }
            // An effect may not leave helper nodes behind in the scene.
            EXPECT_THAT(stage.scene()->getChildren(), ElementsAre(label));
            label->removeFromParent();
        }
    }
}

} // namespace
