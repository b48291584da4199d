/*
 * Shows and dismisses a small concrete alert on a test stage and checks where it ends up and which
 * callbacks it makes. The fixture is both the alert's delegate and the current game delegate, so
 * callbacks and sounds land in one string whose order can be compared. Time passes only through
 * the stage, which lets a test look at an animation halfway.
 */
#include <gmock/gmock.h>

#include "KRKit/KRGameDelegate.h"
#include "KRKit/KRSupport/KRAlertBase.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace korvane;
using testing::ElementsAre;

namespace {

struct Alert : KRAlertBase {
    bool keyBackPressed() override { return false; }
    Sprite* getBGSprite() override {
        Sprite* panel = Sprite::create();
        // The scale makes the panel 200 x 400 on the stage, so centring has to reckon with it.
        panel->setContentSize({100, 200});
        panel->setScale(2);
        return panel;
    }
    using KRAlertBase::contentNode_, KRAlertBase::menu_, KRAlertBase::shadow_;
};

class AlertBase : public testing::Test, public KRAlertBaseDelegate, public KRGameDelegate {
protected:
    AlertBase() { KRGameDelegate::setCurrent(this); }
    // The game delegate is global, so it is cleared before the fixture it points to is gone.
    ~AlertBase() override { KRGameDelegate::setCurrent(nullptr); }

    Alert* makeAlert() {
        auto* alert = create<Alert>(&Alert::init);
        alert->setDelegate(this);
        return alert;
    }

    void playEffect(KRSound) override { events += "sound "; }
    void alertBaseBeginShow(KRAlertBase*) override { events += "show "; }
    void alertBaseDidShow(KRAlertBase*) override { events += "shown "; }
    void alertBaseBeginDismiss(KRAlertBase*) override { events += "dismiss "; }
    void alertBaseDidDismiss(KRAlertBase*) override { events += "gone "; }

    test::Stage stage;
    std::string events;
};

TEST_F(AlertBase, EveryAnimationEndsCentredAndLeavesOutOfSight) {
    for (int code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        events.clear();
        // The reference keeps the alert alive after it leaves the scene, since its nodes are still
        // read then.
        const RefPtr<Alert> alert = makeAlert();
        alert->setAnimation(static_cast<KRAlertAnimation>(code));
        alert->showInNode(stage.scene());
        // The second call must change nothing: the events expected below hold a single show and a
        // single shown.
        alert->showInNode(stage.scene());
        stage.wait(0.45f);
        // At 0.45 seconds the alert is still appearing, so this dismissal is ignored. By 0.6
        // seconds it stands finished with its menu enabled.
        alert->dismiss();
        EXPECT_FALSE(alert->menu_->isEnabled());
        stage.wait(0.15f);
        EXPECT_TRUE(alert->menu_->isEnabled());
        EXPECT_EQ(alert->shadow_->getOpacity(), 178);
        // A panel of 200 x 400 centred on (240, 400) has its corner at (140, 200).
        EXPECT_LT(alert->contentNode_->getBoundingBox().origin.distanceTo({140, 200}), 0.01f);

        alert->dismiss();
        stage.wait(0.55f);
        EXPECT_EQ(stage.scene()->getChildByTag(KRAlertBase::kTag), nullptr);
        // An animation may end either faded out or outside the scene, with one point of tolerance
        // at the borders.
        EXPECT_TRUE(alert->contentNode_->getOpacity() == 0 ||
                    !alert->contentNode_->getBoundingBox().intersects({1, 1, 478, 798}));
        EXPECT_EQ(events, code == 2 ? "show sound shown dismiss gone " : "show shown dismiss gone ");
    }
}

TEST_F(AlertBase, SwallowsTouchesAndOutlivesAnImmediateDismissal) {
    struct Below : Layer {
        bool onTouchBegan(const Touch&) override { return touched = true; }
        bool touched = false;
    };
    Below* below = stage.add(make<Below>());
    below->setTouchEnabled(true);
    Alert* alert = makeAlert();
    alert->showInNode(stage.scene(), KRAlertAnimation::None);
    stage.step();
    // The point lies well outside the panel, so the alert has to swallow touches over the scene
    // and not just on itself.
    stage.tap({5, 5});
    EXPECT_FALSE(below->touched);

    // Without an animation both callbacks come inside the call, and one reference must still hold
    // the alert when it returns.
    alert->dismiss(KRAlertAnimation::None);
    EXPECT_EQ(events, "show shown dismiss gone ");
    EXPECT_EQ(alert->getReferenceCount(), 1);
}

TEST_F(AlertBase, APushedDialogComesBack) {
    Alert* first = makeAlert();
    Alert* second = makeAlert();
    first->showInNode(stage.scene(), KRAlertAnimation::None);
    // Pushing takes the first alert off the scene but keeps it, and popping the second brings it
    // back centred and enabled.
    first->pushAlert(second);
    stage.wait(0.6f);
    EXPECT_THAT(stage.scene()->getChildren(), ElementsAre(second));

    second->popAlert();
    stage.wait(0.6f);
    ASSERT_THAT(stage.scene()->getChildren(), ElementsAre(first));
    EXPECT_TRUE(first->menu_->isEnabled());
    EXPECT_LT(first->contentNode_->getPosition().distanceTo({240, 400}), 0.01f);
}

} // namespace
