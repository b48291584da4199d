/*
 * Drives scroll, page and table layers with simulated touches and checks where their content comes
 * to rest. The fixture replaces the clock, so a drag's speed is exactly its distance over the
 * seconds given. Scroll positions reach the fixture through the delegate and are collected in
 * order. The table tests build on the same fixture, which then also supplies the rows and cells
 * and records the taps.
 */
#include <gmock/gmock.h>

#include "KRKit/KRSupport/KRScrollPageLayer.h"
#include "KRKit/KRSupport/KRTableLayer.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace korvane;
using testing::ElementsAre;

namespace {

class ScrollViews : public testing::Test, public KRScrollLayerDelegate {
protected:
    ScrollViews() {
        Clock::setSource([this] { return now; });
    }
    // The clock's source captures this fixture, so it has to be removed before the fixture goes.
    ~ScrollViews() override { Clock::setSource({}); }

    /// A view 400 high on content 2000 high.
    KRScrollLayer* addScrollLayer(float offset) {
        KRScrollLayer* layer = stage.add(KRScrollLayer::create({300, 400}, {300, 2000}));
        // The offset is set before the delegate, so the starting position is never reported.
        layer->setContentOffset({0, offset}, false);
        layer->setDelegate(this);
        return layer;
    }

    /// One move of the finger, which is left down.
    void drag(Point way, double seconds) {
        stage.down(kStart);
        // Time advances between down and move, which gives the move its speed.
        now += seconds;
        stage.move(kStart + way);
    }
    void fling(Point way, double seconds) {
        drag(way, seconds);
        stage.up(kStart + way);
    }

    void scrollLayerDidScroll(KRScrollLayer* layer) override {
        reported.push_back(layer->getContainer()->getPositionY());
    }

    static constexpr Point kStart{150, 200};
    test::Stage stage;
    double now = 0;
    std::vector<float> reported;
};

TEST_F(ScrollViews, ADragIsDampedPastAnEdge) {
    using enum KRScrollLayerBounces;
    // Inside the content a drag of 40 moves it by 40; past the edge Quarter leaves 10, Half leaves
    // 20 and None stops at 0. A cap of -1 does not limit this, and a cap of 0 allows no bounce.
    // The sideways part is lost because the content is as wide as the view.
    const struct {
        KRScrollLayerBounces bounces;
        float cap, from, to;
    } cases[] = {{Quarter, -1, -500, -460}, {Quarter, -1, 0, 10}, {Half, -1, 0, 20},
                 {None, -1, -10, 0},        {Half, 0, 0, 0},      {Half, 20, 0, 2}};
    for (const auto& [bounces, cap, from, to] : cases) {
        KRScrollLayer* layer = addScrollLayer(from);
        layer->setBounces(bounces);
        layer->setMaxBounceDistanceY(cap);
        fling({40, 40}, 1);
        EXPECT_EQ(layer->getContainer()->getPosition(), Point(0, to));
        layer->removeFromParent();
    }
}

TEST_F(ScrollViews, AFlingRunsOutByFrictionAndATapStopsIt) {
    const Node* content = addScrollLayer(-500)->getContainer();
    // The finger's 5000 points a second are held down to 500. The shrinking steps add up to 500 /
    // 60 / 0.05, about 167 points, so the content stops near -672.
    fling({0, -5}, 0.001);
    stage.wait(3);
    // 500 points a second, less 5% in each step.
    EXPECT_NEAR(content->getPositionY(), -505 - 500 / 60.0 / 0.05, 0.5);

    fling({0, -5}, 0.001);
    // Touching the content ends the fling at once, so nothing more may be reported after the
    // clear.
    stage.tap(kStart);
    reported.clear();
    stage.wait(1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollViews, AFlingPastAnEdgeBrakesWithinTheLimitAndSpringsBack) {
    addScrollLayer(-100);
    fling({0, 30}, 0.01);
    stage.wait(2);
    // The lower bound proves that the content really ran past the edge before it came back to 0.
    EXPECT_THAT(std::ranges::max(reported), testing::AllOf(testing::Gt(50), testing::Le(100)));
    EXPECT_NEAR(reported.back(), 0, 0.001);
}

TEST_F(ScrollViews, ReportsGoOnWhileTheContentMovesAndNoLonger) {
    KRScrollLayer* layer = addScrollLayer(0);
    layer->setContentOffset({0, -800}, true);
    stage.wait(3);
    // The wait of 3 seconds is longer than the scroll: at 60 steps a second 120 reports are 2
    // seconds, and the rest must be silent.
    EXPECT_NEAR(reported.size(), 120, 2);
    EXPECT_NEAR(reported.back(), -800, 0.001);

    // The furthest offset is 400 - 2000 = -1600, so content placed at -1700 comes back without a
    // touch.
    layer->setContentOffset({0, -1700}, false);
    stage.wait(1);
    EXPECT_NEAR(reported.back(), -1600, 0.001);
}

TEST_F(ScrollViews, NestedClipsIntersect) {
    struct Probe : Node {
        void draw(Renderer& renderer, const Affine&) override { scissors.push_back(renderer.getScissor().value()); }
        std::vector<Rect> scissors;
    };
    KRScrollLayer* outer = addScrollLayer(0);
    KRScrollLayer* inner = KRScrollLayer::create({100, 100});
    auto* probe = make<Probe>();
    outer->setClipToBounds(true);
    inner->setClipToBounds(true);
    inner->addChild(probe);
    outer->addChild(inner);
    for (const float y : {350, 450}) {
        inner->setPosition({0, y});
        Director::shared().draw();
    }
    // At 350 the inner view reaches 450 but the outer one ends at 400, which leaves 50. At 450
    // nothing is left, and the probe is not drawn at all.
    EXPECT_THAT(probe->scissors, ElementsAre(Rect(0, 350, 100, 50)));
    EXPECT_FALSE(Renderer::shared().getScissor());
}

TEST_F(ScrollViews, PagesSnapToTheNearestOrAfterAFlickToTheNext) {
    // From page 1 a slow drag turns the page only beyond half its width of 300, so 120 stays and
    // 160 turns. At 400 points a second 120 is enough.
    const struct {
        float way, speed;
        int page;
    } cases[] = {{-120, 400, 2}, {-120, 200, 1}, {-160, 200, 2}, {120, 400, 0}};
    KRScrollPageLayer* pages = stage.add(KRScrollPageLayer::create({300, 400}, {300, 400}, 3));
    for (const auto& [way, speed, page] : cases) {
        pages->setPage(1);
        fling({way, 0}, std::abs(way) / speed);
        stage.wait(1);
        EXPECT_EQ(pages->getPage(), page) << way << " at " << speed;
        EXPECT_NEAR(pages->getContainer()->getPositionX(), -300 * pages->getPage(), 0.01);
    }
    pages->setPage(0);
    drag({60, 0}, 1);
    // Before the first page a drag counts half, so 60 moves the content by 30.
    EXPECT_EQ(pages->getContainer()->getPositionX(), 30);
}

class Table : public ScrollViews, public KRTableLayerDataSource, public KRTableLayerDelegate {
protected:
    KRTableLayer* addTable(unsigned rowCount) {
        // Rows are set before the table is created, since the fixture is its data source from then
        // on.
        rows = rowCount;
        KRTableLayer* table = KRTableLayer::create({300, 400}, this);
        table->setTableDelegate(this);
        return stage.add(table);
    }

    unsigned tableLayerNumberOfRows(KRTableLayer*) override { return rows; }
    float tableLayerHeightForRow(KRTableLayer*, unsigned row) override {
        return heights.empty() ? kKRTableLayerSameRowHeight : heights[row];
    }
    KRTableLayerCell* tableLayerCellForRow(KRTableLayer* table, unsigned) override {
        // Only cells that could not be reused are counted, which makes cellsMade a measure of
        // reuse.
        if (KRTableLayerCell* cell = table->dequeueReusableCellWithIdentifier("row")) return cell;
        ++cellsMade;
        return KRTableLayerCell::create("row");
    }
    void tableLayerDidSelectedRow(KRTableLayer*, unsigned row) override { tapped.push_back(row); }

    unsigned rows = 0;
    std::vector<float> heights;
    int cellsMade = 0;
    std::vector<unsigned> tapped;
};

TEST_F(Table, AShortListStartsAtTheTopAndOnlyAStillFingerPicksARow) {
    KRTableLayer* table = addTable(3);
    // The content is one point higher than the view, 401, so -1 puts its top at the view's top.
    // Three rows of 44 below that put row 2 at 401 - 132 = 269.
    EXPECT_EQ(table->getContainer()->getPositionY(), -1);
    EXPECT_EQ(table->cellForRow(2)->getPositionY(), 269);

    stage.down({100, 290});
    EXPECT_TRUE(table->cellForRow(2)->getIsSelected());
    stage.up({100, 290});
    EXPECT_FALSE(table->cellForRow(2)->getIsSelected());
    stage.down({100, 380});
    // A move of a single point already turns the touch into a drag, so row 0 is not reported.
    stage.move({100, 381});
    stage.up({100, 381});
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(Table, ReusesTheCellsThatLeaveTheView) {
    KRTableLayer* table = addTable(100);
    for (unsigned row = 1; row <= 50; ++row) table->scrollToRow(row, false);
    // The view shows at most ten rows of 44, and 50 scrolls need just one cell more than that.
    EXPECT_EQ(cellsMade, 11);
    EXPECT_EQ(table->getContainer()->getChildren().size(), 10u);
    EXPECT_EQ(table->cellForRow(49), nullptr);
    EXPECT_EQ(table->cellForRow(50)->convertToWorldSpace({0, 44}).y, 400);

    table->reloadData();
    // A reload makes ten new cells instead of reusing those on show.
    EXPECT_EQ(cellsMade, 21);
    table->scrollToRow(99, false);
    // The last row cannot reach the top, so scrolling stops at the end of the content.
    EXPECT_EQ(table->getContainer()->getPositionY(), 0);
}

TEST_F(Table, RowsHaveTheirOwnHeightsAndTheClippedPartIsDeaf) {
    heights = {300, 200, 50};
    KRTableLayer* table = addTable(3);
    table->setPositionY(200);
    EXPECT_EQ(table->cellForRow(1)->getBoundingBox(), Rect(0, 50, 300, 200));
    EXPECT_EQ(table->cellForRow(2), nullptr);
    // Row 1 covers 100 to 300 on the stage, but the table begins at 200. This tap hits the hidden
    // part and must not appear in tapped.
    stage.tap({100, 150});
    EXPECT_FALSE(table->cellForRow(1)->getIsSelected());
    stage.tap({100, 250});
    EXPECT_THAT(tapped, ElementsAre(1));
}

} // namespace
