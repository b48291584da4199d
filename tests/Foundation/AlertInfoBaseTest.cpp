/*
 * Shows an alert on a test stage and checks its touches, its timed exit and its shadow. The
 * fixture is the alert's delegate and writes what it is told into heard, so a test compares the
 * order of events as a list of words.
 */
#include "Foundation/Alert/AlertInfoBase.h"

#include <gmock/gmock.h>

#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AlertInfoBaseTest : public testing::Test, public AlertInfoDelegate {
protected:
    void alertInfoDidClickedMenuItem(AlertInfoBase*, int tag) override {
        heard.push_back("item " + std::to_string(tag));
    }
    void alertInfoDidDismiss(AlertInfoBase* gone) override {
        // Tells whether the alert had left its parent by the time the delegate was called.
        heard.push_back(gone->getParent() ? "still shown" : "gone");
    }
    void setLayerKeyPadEnabled(AlertInfoBase*, bool) override {}
    void alertHelpLayerWithStep(AlertInfoBase*, int) override {}

    static MenuItem* button(Point position, MenuItem::Callback callback) {
        auto* item = MenuItem::create(std::move(callback));
        item->setContentSize({50, 50});
        item->setPosition(position);
        return item;
    }

    test::Stage stage;
    AlertInfoBase* alert = AlertInfoBase::createWithDelegate(this);
    std::vector<std::string> heard;
};

TEST_F(AlertInfoBaseTest, CoversTheScreenFromAnyParentAndTakesEveryTouch) {
    stage.add(Menu::create({button({0, 0}, [&](MenuItem*) { heard.push_back("behind"); })}));
    auto* scrolled = stage.add(Node::create());
    // The parent is moved far off, yet the alert's button must still be hit at {100, 100} of the
    // screen.
    scrolled->setPosition({-70, -900});
    alert->getMenu()->addChild(button({100, 100}, [&](MenuItem*) { alert->dismissWithClickedMenuItemTag(4); }));
    alert->showInNode(scrolled, true);

    // The first tap is swallowed by the alert, the second dismisses it, and the third, at the same
    // place as the first, reaches the button behind.
    stage.tap({240, 400});
    stage.tap({100, 100});
    stage.tap({240, 400});
    EXPECT_THAT(heard, ElementsAre("item 4", "behind"));
}

TEST_F(AlertInfoBaseTest, AToastLeavesByItselfEvenWithoutAPanel) {
    alert->setAlertAnimationType(AlertAnimationType::Toast);
    alert->showInNode(stage.scene(), true);
    // No panel was set, so the exit must not depend on one. It falls between 1.7 and 1.8 seconds.
    stage.wait(1.7f);
    EXPECT_THAT(heard, ElementsAre());
    stage.wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("gone"));
}

TEST_F(AlertInfoBaseTest, HasOneShadowAtMost) {
    alert->showInNode(stage.scene());
    alert->setShowShadowLayer(true);
    alert->setShowShadowLayer(true);
    stage.step();
    // Setting the shadow it already has must neither remove it nor add it twice. The shadow stays
    // the first child, so it is drawn below the menu.
    alert->setShadowLayer(alert->getShadowLayer());
    EXPECT_THAT(alert->getChildren(), ElementsAre(alert->getShadowLayer(), alert->getMenu()));
    EXPECT_EQ(alert->getShadowLayer()->getOpacity(), 0);

    alert->setShowShadowLayer(false);
    alert->setShowShadowLayer(false);
    EXPECT_THAT(alert->getChildren(), ElementsAre(alert->getMenu()));
}

} // namespace
