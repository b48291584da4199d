/*
 * Checks where label text lands, how wide and high it gets, and how an edit box takes keys.
 * Alignment is judged from the drawn pixels through inkOf(), and wrapping from the label's size
 * alone, without a screen. Typing goes through static functions of EditBox, so it reaches
 * whichever box is being edited.
 */
#include <gtest/gtest.h>

#include "engine/text/EditBox.h"
#include "engine/text/SystemLabel.h"
#include "tests/support/Screen.h"

using namespace engine;

namespace {

/// The box around everything that is not black, with y down.
Rect inkOf(const Image& image) {
    std::optional<Rect> ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rect pixel{x, y, 1, 1};
            // The threshold leaves out the faintest pixels of smoothed edges.
            if (image.at(x, y).r > 64) ink = ink.value_or(pixel).united(pixel);
        }
    }
    return ink.value_or(Rect{});
}

TEST(SystemLabel, AlignsEveryScriptToTheSameSide) {
    test::Screen screen({300, 120});
    const test::LogCapture log;
    for (const char* text : {"Level", "Уровень", "关卡", "المستوى"}) {
        for (const int place : {0, 1, 2}) {
            screen.scene()->removeAllChildren();
            screen
                .add(SystemLabel::create(text, "MYRIADARABIC-BOLD.OTF", 40, {300, 120}, TextAlignment{place},
                                         VerticalAlignment{place}))
                ->setPosition({150, 60});
            const Rect ink = inkOf(screen.capture());
            EXPECT_GT(ink.size.width, 30) << text;
            // Thirds of the 300 by 120 screen are 100 wide and 40 high, so the centre of the ink
            // divided by these gives 0, 1 or 2, the same number as the alignment. Arabic gets no
            // exception: 0 means left there too.
            EXPECT_EQ(static_cast<int>(ink.center().x / 100), place) << text;
            EXPECT_EQ(static_cast<int>(ink.center().y / 40), place) << text;
        }
    }
    EXPECT_TRUE(log.lines.empty()) << "no glyph is missing";
}

TEST(SystemLabel, WrapsAndJoinsLettersWithoutAContext) {
    const auto sizeOf = [](const char* text, Size box = {}) {
        return SystemLabel::create(text, "Arial", 30, box)->getContentSize();
    };
    const Size line = sizeOf("free the dragons");
    // At 0.7 of the full width the text needs two lines; a height of 0 sets no limit.
    const Size wrapped = sizeOf("free the dragons", {line.width * 0.7f, 0});
    EXPECT_NEAR(wrapped.height, 2 * line.height, 2);
    // Joined letters take narrower forms, so four in a row must be clearly shorter than four
    // single ones.
    EXPECT_LT(sizeOf("سسسس").width, 0.9f * 4 * sizeOf("س").width);
    EXPECT_EQ(sizeOf("").width, 0);
    EXPECT_GT(sizeOf("broken \xff").width, 0);
}

TEST(EditBox, TakesTheKeyboardFromATapToTheReturnKey) {
    test::Stage stage;
    EditBox* box = stage.add(EditBox::create({100, 50}, nullptr));
    box->setPosition({200, 200});
    box->setNumeric(true);
    box->setMaxLength(4);
    box->setText("12");

    EditBox::typeText("9");
    stage.tap({160, 180});
    EditBox::pressKey(EditBox::Key::Backspace);
    EditBox::typeText("3x龙456");
    EditBox::pressKey(EditBox::Key::Return);
    EditBox::pressKey(EditBox::Key::Backspace);
    // The 9 came before the tap and is lost. Backspace leaves "1"; then 3, 4 and 5 fill the four
    // places, while x and 龙 are not digits and 6 is one too many. The last Backspace comes after
    // Return and changes nothing.
    EXPECT_EQ(box->getText(), "1345");

    stage.tap(box);
    stage.tap({10, 10});
    EXPECT_FALSE(EditBox::isAnyEditing());
    stage.tap(box);
    EXPECT_TRUE(EditBox::isAnyEditing());
    // Removing the box must end the editing, or later keys would go to a box that has left the
    // scene.
    box->removeFromParent();
    EXPECT_FALSE(EditBox::isAnyEditing());
}

} // namespace
