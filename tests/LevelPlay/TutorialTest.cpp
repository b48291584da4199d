/*
 * Plays real levels on a test stage and checks the tutorial pages that open over them: which
 * touches they let through, how they close, and how their speech fits the text and the board.
 * enter() builds a new GameLayer for a level and steps until the shooter is ready. A test then
 * looks at the page that the level opened by itself, or asks the layer for a page by its step. The
 * layout tests call fit() before enter(), so that the level is laid out for the new screen. The
 * helpers read the layer that enter() stored last, so nothing taken from an earlier one may be
 * used after the next call.
 */
#include "Board/Board.h"
#include "Board/BoardLayout.h"
#include "Board/Bubble/Bubble.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/BubbleLayer.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Foundation/App/GameKitDelegate.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Save/GameUser.h"
#include "KRKit/KRSupport/KRLabelBMFont.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Hud/ScoreTitleLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "LevelPlay/Tutorial/HelpAlertLayer.h"
#include "LevelPlay/Tutorial/HelpPages.h"
#include "LevelPlay/Tutorial/HelpStepLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "tests/Dialogs/DialogStage.h"

using namespace engine;
using namespace korvane;

namespace {

/// From pixels of the 768x1280 screen.
Point at(float x, float y) {
    return resPoint({x, y}, {});
}

class Tutorial : public test::DialogStage {
protected:
    // A level that opens no page of its own, so a page seen there is the one that the test asked
    // for.
    static constexpr int kLevelWithoutPage = 19;

    Tutorial() {
        GameKitDelegate::install();
        gameUser().setIsHaveConsentGDPR(true);
    }

    /// Until the shooter is ready, which is when the level's page opens.
    void enter(int level) {
        // The mode is taken from the level's own configuration, because the layer is given it
        // separately from the level number.
        const GameMode mode = GameConfig::sharedGameConfig()->getLevelCfgWithLevel(level)->getGameMode();
        layer = GameLayer::createWithBoostsAndLevel(level, nullptr, mode);
        Director::shared().replaceScene(Scene::createWith(layer));
        // The cap of 30 * 60, or 1800 steps, ends the loop even if the bar never becomes enabled,
        // so a broken level fails its test instead of hanging the run.
        for (int step = 0; step < 30 * 60 && !scene().bar->isMenuEnabled(); ++step) stage.step();
    }
    void touch(Point point) {
        stage.tap(point);
        // The second gives the page time to close, and a shot time to be counted, before the
        // caller checks.
        stage.wait(1);
    }

    /// A screen of another size, from here on.
    static void fit(Size frame) {
        View::shared().setFrameSize(frame);
        KRResolutionHelper::sharedResolutionHelper()->fitResolution();
        GameApplication::fitResolution();
    }

    LevelScene& scene() const { return layer->getLevelScene(); }
    // Null when no page is open, which is how the tests tell that a page has closed.
    HelpAlertLayer* page() const { return ui::openDialog<HelpAlertLayer>(*layer); }
    // Compared before and after some touches; an unchanged number means that none of them fired a
    // bubble.
    int shots() const { return scene().board->getBubbleTimeNumber(); }

    // Set by enter(), which has to run before page(), scene() or shots() is used.
    GameLayer* layer = nullptr;
};

TEST_F(Tutorial, EveryPageThatAsksForNothingClosesAtATapWhichShootsNothing) {
    enter(kLevelWithoutPage);
    const int allowance = shots();
    // These two steps are listed by hand; the loop below adds the ones found through their form in
    // the page table.
    std::vector<int> steps{14, 999};
    for (const HelpPage& candidate : HelpPage::all()) {
        using enum HelpPage::Form;
        const HelpPage::Form form = candidate.form;
        // Pages of the other forms wait for a particular touch or button, so a tap at an arbitrary
        // place would not end them.
        if (form == Spotlight || form == Copies || form == Text || form == BankShot) steps.push_back(candidate.step);
    }
    for (const int step : steps) {
        layer->createHelpLayerWithStep(step);
        stage.wait(1);
        ASSERT_TRUE(page()) << step;
        touch(at(384, 900));
        ASSERT_FALSE(page()) << step;
    }
    // One comparison after the whole loop is enough, since a shot let through by any of the pages
    // would still show in the count.
    EXPECT_EQ(shots(), allowance);
}

TEST_F(Tutorial, APageWithAHoleLetsThroughOnlyATouchInItAndOnlyOnceItsTextIsTyped) {
    // A page over a dialog lets a touch through to the board beneath when there is no dialog, and the board ends it.
    const std::pair<int, Point> holes[] = {
        {2, at(390, 290)},  {11, at(260, 50)},  {13, at(407, 50)},  {17, at(554, 50)},  {20, at(701, 50)},
        {10, at(160, 530)}, {15, at(310, 530)}, {40, at(460, 560)}, {45, at(610, 560)}, {-1, at(384, 530)}};
    // Each pair holds a page's step and a point inside the hole of that page, in pixels of the
    // 768x1280 screen.
    for (const auto& [step, hole] : holes) {
        // Set again for every page, so that a round does not depend on a booster that an earlier
        // one may have spent.
        gameUser().getPropWithID(BoostType::Color)->setCount(1);
        enter(kLevelWithoutPage);
        const int allowance = shots();
        layer->createHelpLayerWithStep(step);
        // There is no wait between making the page and this tap, so it falls in the hole while the
        // text is still being typed and must be swallowed.
        stage.tap(hole);
        // This touch is outside the hole and must do nothing either. The second that touch() waits
        // also lets the typing finish before the touch that counts.
        touch(at(384, 900));
        ASSERT_TRUE(page()) << step;
        EXPECT_EQ(shots(), allowance) << step;

        // The same point as the first tap, now with the text complete: the touch goes through and
        // the page ends.
        touch(hole);
        EXPECT_FALSE(page()) << step;
        if (step == 11) {
            // The touch did not just close the page, it also reached the bar beneath and armed a
            // booster.
            EXPECT_TRUE(scene().bar->isArmed());
        }
    }
}

TEST_F(Tutorial, EveryPageHasATextInEveryLanguageThatNeedsNoWrapping) {
    enter(kLevelWithoutPage);
    for (const LanguageNames& language : kLanguages) {
        // The language is switched before the page is made, so that its text is built in that
        // language.
        KRLanguageHelper::setCurrentLanguage(language.type);
        for (const HelpPage& each : HelpPage::all()) {
            layer->createHelpLayerWithStep(each.step);
            const std::string text = page()->getDescriptionString();
            // The label is looked up by the very text that the page reports, so a page whose label
            // shows something else gives null here.
            const Node* label = find(text);
            ASSERT_TRUE(label && !text.empty()) << language.code << " " << each.step;

            const Size shown = label->getContentSize();
            // The text has to fit in a box of 490 by 188, both scaled to the screen by
            // resNumber().
            EXPECT_LE(shown.width, resNumber(490, 0)) << text;
            EXPECT_LE(shown.height, resNumber(188, 0)) << text;
            // The cast gives null for a label of another type; such a label is checked for its
            // size alone.
            if (auto* letters = dynamic_cast<KRLabelBMFont*>(const_cast<Node*>(label))) {
                letters->setWidth(KRLabelBMFont::kNoWrapping);
                // With wrapping off, a line that had been broken to fit the width would join up
                // again and make the label lower. An equal height shows that the line breaks are
                // all in the text itself.
                EXPECT_EQ(letters->getContentSize().height, shown.height) << text;
            }
            stage.step();
        }
    }
}

TEST_F(Tutorial, TheSpeechAndTheSizeAndSpacingOfItsTextSuitTheLanguage) {
    using enum KRLanguageType;
    constexpr const char* kSmall = "HelpAlertLayer/dialog_bg_leftup_zh.png";
    constexpr const char* kRoomy = "HelpAlertLayer/dialog_bg_leftup_en.png";
    const struct {
        int step;
        KRLanguageType language;
        // Null where a row is about the text alone and leaves the speech unchecked.
        const char* speech;
        // In the units of the design; the check below scales it with resNumber() before comparing.
        float kerning;
        float scale = 1;
    } cases[] = {
        {16, Russian, kSmall, 12},          {16, English, kRoomy, 0},          {21, Russian, kRoomy, 12},
        {21, Chinese, kSmall, 0},           {236, Spanish, kSmall, 12},        {236, French, kRoomy, 14},
        {131, Arabic, kRoomy, 0},           {131, Italian, kSmall, 14},        {296, Portuguese, kSmall, 10},
        {61, Russian, nullptr, 20},         {61, Spanish, nullptr, 20},        {71, Spanish, nullptr, 12},
        {11, Portuguese, nullptr, 15},      {10, Portuguese, nullptr, 7},      {5, Portuguese, nullptr, 10},
        {61, Arabic, nullptr, 0, 0.9f},     {266, English, nullptr, 0, 0.92f}, {266, Russian, nullptr, 12},
        {176, Russian, nullptr, 12, 0.95f}, {176, English, nullptr, 0},
    };
    enter(kLevelWithoutPage);
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "step " << each.step << " in language " << static_cast<int>(each.language));
        KRLanguageHelper::setCurrentLanguage(each.language);
        layer->createHelpLayerWithStep(each.step);
        if (each.speech) {
            // The speech is recognised by its frame among the page's direct children. The small
            // and the roomy variant differ in nothing else that is tested here.
            EXPECT_TRUE(std::ranges::any_of(page()->getChildren(),
                                            [&](const Node* child) { return child->summary().frame == each.speech; }));
        }
        const Node* text = find(page()->getDescriptionString());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getScale(), each.scale);
        // Arabic is left out because the cast is to a reference and throws std::bad_cast when the
        // label is no KRLabelBMFont.
        if (each.language != Arabic) {
            EXPECT_EQ(dynamic_cast<const KRLabelBMFont&>(*text).getLineKerning(), resNumber(each.kerning, 0));
        }
        stage.step();
    }
}

TEST_F(Tutorial, TheFirstPageLeavesByItsButtonOrTheBackKeyAndThenTheBoardShowsHowToAim) {
    for (const bool byKey : {false, true}) {
        enter(1);
        stage.wait(1);
        // A tap away from the button must leave the page open, and the finger that shows how to
        // aim must not be there yet.
        touch(at(384, 1100));
        ASSERT_TRUE(ui::isOpen<HelpStepLayer>(*layer));
        EXPECT_FALSE(find("GameLayer/arrow_finger.png"));
        // The press is sent twice with no wait between, by key or by button. The page must still
        // end up closed with the finger showing on the board.
        for (int press = 0; press < 2; ++press) byKey ? stage.back() : stage.tap(at(384, 435));
        stage.wait(0.5f);
        EXPECT_FALSE(ui::isOpen<HelpStepLayer>(*layer));
        EXPECT_TRUE(find("GameLayer/arrow_finger.png"));
    }
}

/// Where a node shows on the screen.
Rect onScreen(const Node& node) {
    // The rectangle starts at the node's own origin and goes through all its parents' transforms,
    // so nodes from different layers can be compared.
    return node.nodeToWorld().apply(Rect({}, node.getContentSize()));
}

/// A square around a point.
Rect square(Point centre, float side) {
    // Half the side is taken off both coordinates: a side of 10 around (50, 50) starts at (45,
    // 45).
    return {centre - Point{side, side} / 2, {side, side}};
}

/// Where the score title and the bubble on the launcher show. Pages are laid out in the space of the screen.
std::pair<Rect, Rect> levelParts(const LevelScene& scene) {
    const Node& title = *scene.title;
    return {onScreen(title), onScreen(*scene.board->getReadyBubble())};
}

/// Whether a bubble is of the kind that the page of this step talks about.
bool isTaught(int step, const BubbleModel& bubble) {
    using enum BubbleColor;
    const BubbleColor kind = bubble.bubbleColor;
    const BubbleProps props = bubble.bubbleProps;
    // Some pages teach a colour, others a property, a padlock or an open or closed state, so each
    // step looks at a different field. A new board page needs a case here, because the default of
    // false makes its test fail.
    switch (step) {
        case 5:
            return kind == Bomb;
        case 12:
            return kind == Stone;
        case 16:
            return kind == LightBomb;
        case 18:
            return kind == Hollow;
        case 21:
            return props == BubbleProps::Fog;
        case 31:
            return kind == ThreeMoreShots;
        case 41:
            return props == BubbleProps::Ice;
        case 51:
            return isWood(kind);
        case 61:
            return props == BubbleProps::RandomColor;
        case 71:
            return kind == Thorn;
        case 81:
            return isRing(kind);
        case 91:
            return bubble.hasPadlock();
        case 101:
            return kind == Cloud;
        case 116:
            return props == BubbleProps::Fly;
        case 131:
            return bubble.openCloseStatus != BubbleOpenCloseStatus::None;
        case 146:
            return isRocket(kind);
        case 161:
            return kind == Quimbs;
        case 176:
            return kind == OneMoreShot || kind == OneFewerShot;
        case 191:
            return kind == Copy;
        case 206:
            return props == BubbleProps::LayeredIce;
        case 221:
            return kind == Paint;
        case 236:
            return kind == BlackHole;
        case 266:
            return kind == Gift;
        case 296:
            return kind == DoubleColor;
        default:
            return false;
    }
}

TEST_F(Tutorial, EachBoardPageOpensOnItsLevelOverTheKindThatItTalksAboutAndKeepsItInSight) {
    // The reference screen, a much taller one and a slightly narrower one, since the speech and
    // the board move differently with the shape of the screen.
    for (const Size frame : {Size{768, 1280}, Size{1080, 2340}, Size{720, 1280}})
        for (const HelpPage& taught : HelpPage::all()) {
            using enum HelpPage::Form;
            // The remaining forms do not talk about bubbles on the board and have no kind to look
            // for.
            if (taught.form != Spotlight && taught.form != Copies && taught.form != Text) continue;
            SCOPED_TRACE(testing::Message() << "level " << taught.step << " at " << frame.width << "x" << frame.height);
            fit(frame);
            // The step of a board page is also the number of its level, so entering the level is
            // enough to open the page.
            enter(taught.step);
            stage.wait(1);
            ASSERT_TRUE(page());
            Rect speech;
            for (const Node* child : page()->getChildren()) {
                // Matching the start of the name finds the speech whichever corner its tail is in
                // and whichever size the language asks for.
                if (child->summary().frame.starts_with("HelpAlertLayer/dialog_bg")) speech = child->getBoundingBox();
            }
            // On the reference phone the stone page has the room to leave the launcher in sight too.
            const auto [title, ready] = levelParts(scene());
            EXPECT_FALSE(speech.intersects(title));
            if (taught.step == 12 && frame == Size{768, 1280}) {
                EXPECT_FALSE(speech.intersects(ready));
            }
            const BubbleLayer& board = *scene().board;
            const rules::BoardView view = board.getBoard().view();
            // Finds a bubble by where it shows, not by index, which proves that the page and the
            // board agree on the place. The margin of 1 absorbs rounding; null means that no
            // bubble is there.
            const auto bubbleAt = [&](Point place) -> const BubbleModel* {
                for (const BubbleModel* bubble : view.grid.getModels()) {
                    if (place.distanceTo(toPoint(view.centreOnScreen(bubble->index))) < 1) return bubble;
                }
                return nullptr;
            };
            const std::vector<HelpPage::Cell>& cells = page()->getTaughtCells();
            // Text pages must name no cells and the two other forms must name at least one,
            // otherwise the loop below would check nothing for them.
            EXPECT_EQ(cells.empty(), taught.form == Text);
            for (const HelpPage::Cell& cell : cells) {
                const BubbleModel* bubble = bubbleAt(board.getTaughtCellPoint(cell.index));
                ASSERT_TRUE(bubble) << "cell " << cell.index;
                EXPECT_TRUE(isTaught(taught.step, *bubble)) << "cell " << cell.index;
                const float diameter = makeBoardMetrics().diameter;
                const Point centre = toPoint(view.centreOnScreen(bubble->index));
                // A square of one bubble's diameter around the centre stands for the bubble, so
                // the speech may not cover even its edge.
                EXPECT_FALSE(speech.intersects(square(centre, diameter))) << "cell " << cell.index;
                // A copy under a cover shows the bubble itself, colour and all.
                if (cell.cover) {
                    EXPECT_EQ(BubbleFrames::getSpriteFrameWithColor(bubble->bubbleColor), cell.copy);
                }
            }
            if (taught.form == Text) {
                // A page without cells cannot say where its bubbles are. It is enough that one
                // bubble of the kind has its centre between the bottom and the top of the window.
                const auto inView = [&](const BubbleModel* bubble) {
                    const float height = view.centreOnScreen(bubble->index).y;
                    return isTaught(taught.step, *bubble) && height > 0 && height < winSize().height;
                };
                EXPECT_TRUE(std::ranges::any_of(view.grid.getModels(), inView));
            }
        }
}

TEST_F(Tutorial, TheBankShotsDotsEndAtItsTargetInSightOfTheTutor) {
    for (const Size frame : {Size{768, 1280}, Size{1080, 2340}, Size{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        fit(frame);
        enter(3);
        stage.wait(1);
        ASSERT_TRUE(page());
        std::vector<Rect> dots;
        for (const Node* child : page()->getChildren()) {
            // The dotted line is made of separate sprites on the page, collected here by their
            // frame.
            if (child->summary().frame == "GameLayer/line_point_2.png") dots.push_back(child->getBoundingBox());
        }
        ASSERT_FALSE(dots.empty());
        // The shot travels up the board, so the highest dot is the end of the line, in whatever
        // order the dots were added.
        const Point end = std::ranges::max(dots, {}, [](const Rect& dot) { return dot.center().y; }).center();

        // The line ends on the pair that the bank shot reaches, and the speech leaves that pair and the line in sight.
        const Rect speech = find("HelpAlertLayer/dialog_bg_rightdown.png")->getBoundingBox();
        const auto [title, ready] = levelParts(scene());
        EXPECT_FALSE(speech.intersects(title));
        EXPECT_FALSE(speech.intersects(ready));
        const rules::BoardView view = scene().board->getBoard().view();
        const float diameter = makeBoardMetrics().diameter;
        bool isOnTarget = false;
        for (const BubbleModel* bubble : view.grid.getModels()) {
            // The target pair is red, so bubbles of other colours are passed over.
            if (bubble->bubbleColor != BubbleColor::Red) continue;
            const Point centre = toPoint(view.centreOnScreen(bubble->index));
            // One red bubble within a diameter of the last dot is enough, while the speech has to
            // keep clear of all the red ones.
            isOnTarget = isOnTarget || centre.distanceTo(end) < diameter;
            EXPECT_FALSE(speech.intersects(square(centre, diameter)));
        }
        EXPECT_TRUE(isOnTarget);
        for (const Rect& dot : dots) EXPECT_FALSE(speech.intersects(dot));
    }
}

} // namespace
