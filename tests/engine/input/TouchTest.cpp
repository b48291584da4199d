/*
 * Checks who hears a touch or the back key, in which order, and what happens when handlers change
 * meanwhile. Handlers and menu items append short notes to one string, so a single comparison
 * shows both the calls and their order. The fixture is itself the stage, and the tests drive it
 * with taps, single finger events and steps of time.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/input/Menu.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

/// Writes its name when asked, and its name with a sign for what follows.
class Handler : public Layer {
public:
    Handler(std::string& notes, std::string name, int priority, bool claims)
        : notes_(notes), name_(std::move(name)), claims_(claims) {
        Layer::setTouchPriority(priority);
        Layer::setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    // Returning true claims the touch, and only then do the later events of that finger arrive.
    // The hook runs before the answer, in the middle of the dispatch.
    bool onTouchBegan(const Touch&) override {
        notes_ += name_;
        if (whenAsked) whenAsked();
        return claims_;
    }
    void onTouchMoved(const Touch&) override { notes_ += name_ + "~"; }
    void onTouchEnded(const Touch&) override { notes_ += name_ + "^"; }
    void onTouchCancelled(const Touch&) override { notes_ += name_ + "!"; }
    void onBackKey() override { notes_ += name_ + "<"; }

    std::function<void()> whenAsked;

private:
    std::string& notes_;
    std::string name_;
    bool claims_;
};

class Touches : public testing::Test, public test::Stage {
protected:
    Handler* handler(const char* name, int priority, bool claims = false) {
        return make<Handler>(notes, name, priority, claims);
    }

    // The 40 by 40 image makes the touch area: an item at (100, 100) reaches from 80 to 120 both
    // ways.
    MenuItem* item(const char* name, Point position) {
        auto* image = Node::create();
        image->setContentSize({40, 40});
        auto* item = MenuItemSprite::create(image, nullptr, [this, name](MenuItem*) { notes += name; });
        item->setPosition(position);
        return item;
    }

    Menu* menuOf(const std::vector<MenuItem*>& items) {
        Menu* menu = Menu::create(items);
        // With the menu at the origin, the positions of its items are also points on the screen.
        menu->setPosition({0, 0});
        return menu;
    }

    // Empties the notes as it returns them, along with anything noted before the tap.
    std::string afterTap(Point point = {100, 100}) {
        tap(point);
        return std::exchange(notes, "");
    }

    std::string notes;
};

} // namespace

TEST_F(Touches, LowerPriorityFirstThenLastRegistered) {
    Handler* parent = handler("p", 0);
    parent->addChild(handler("c", 0));
    // The drawing order runs against the priority here, to show that only the priority counts.
    add(handler("z", INT_MAX), INT_MAX);
    add(handler("a", INT_MIN), INT_MIN);
    add(parent);
    EXPECT_EQ(afterTap(), "acpz");

    // Enabling what is already enabled changes nothing. Switching off and on registers the parent
    // anew, which puts it ahead of its child of equal priority.
    parent->setTouchEnabled(true);
    EXPECT_EQ(afterTap(), "acpz");
    parent->setTouchEnabled(false);
    parent->setTouchEnabled(true);
    EXPECT_EQ(afterTap(), "apcz");
}

TEST_F(Touches, OnlyOwnersFollowTheFingerAndOnlyWhenItMoves) {
    add(handler("a", 1));
    add(handler("b", 2, true))->setSwallowsTouches(false);
    add(handler("c", 3, true));
    add(handler("d", 4, true));
    down({1, 1});
    move({1, 1});
    move({2, 2});
    up({2, 2});
    // a does not claim and hears no more. b claims without swallowing, so c is asked too, and c
    // swallows, so d never is. The move to the same point is not passed on.
    EXPECT_EQ(notes, "abcb~c~b^c^");
}

TEST_F(Touches, ChangesTakeEffectAfterTheDispatch) {
    Handler* first = add(handler("a", 1));
    Handler* second = add(handler("b", 2, true));
    step();
    first->whenAsked = [&] {
        first->removeFromParent();
        second->removeFromParent();
        add(handler("c", 1));
    };
    // b is still asked although it was removed during the dispatch, but it gets no end of the
    // touch. c was added too late for this tap and hears the next one.
    EXPECT_EQ(afterTap(), "ab");
    EXPECT_EQ(afterTap(), "c");
}

TEST_F(Touches, NothingPassesDuringAFade) {
    add(handler("a", 0, true));
    down({1, 1});
    Director::shared().replaceScene(Scene::createWith(handler("b", 0)), 0.5f);
    step();
    up({1, 1});
    back();
    // The first a is from the press, and a! is the cancel that the fade brings. The release, the
    // back key and this tap add nothing.
    EXPECT_EQ(afterTap(), "aa!");
    wait(0.5f);
    back();
    EXPECT_EQ(afterTap(), "b<b");
}

TEST_F(Touches, AMenuFiresTheItemUnderTheReleasedFinger) {
    add(handler("-", 0));
    add(menuOf({item("a", {100, 100}), item("b", {200, 100})}));
    // What counts is the item under the finger on release: b although the press was on a, nothing
    // in the gap between them, and a at (119, 119), just inside its edge.
    for (const auto& [end, fired] : {std::pair{Point{200, 100}, "b"}, {{150, 100}, ""}, {{119, 119}, "a"}}) {
        down({100, 100});
        move(end);
        up(end);
        EXPECT_EQ(std::exchange(notes, ""), fired);
    }
    // A press between the items is not claimed by the menu and reaches the handler behind it.
    EXPECT_EQ(afterTap({150, 100}), "-");
}

TEST_F(Touches, AMenuLeavesTouchesThatItCannotUse) {
    using Change = void (*)(Menu*, MenuItem*);
    const std::pair<Change, const char*> cases[] = {
        {[](Menu*, MenuItem* item) { item->setOpacity(0); }, "a"},
        {[](Menu*, MenuItem* item) { item->setScale(0); }, "-"},
        {[](Menu*, MenuItem* item) { item->setVisible(false); }, "-"},
        {[](Menu*, MenuItem* item) { item->setEnabled(false); }, "-"},
        {[](Menu* menu, MenuItem*) { menu->setEnabled(false); }, "-"},
        {[](Menu* menu, MenuItem*) { menu->setTouchEnabled(false); }, "-"},
        {[](Menu* menu, MenuItem*) { menu->getParent()->setVisible(false); }, "-"}};
    add(handler("-", 0));
    // A transparent item still works. In the other cases the menu must let the touch through to
    // the handler behind, not swallow it.
    for (const auto& [change, heard] : cases) {
        Node* panel = add(Node::create());
        MenuItem* button = item("a", {100, 100});
        Menu* menu = menuOf({button});
        panel->addChild(menu);
        change(menu, button);
        EXPECT_EQ(afterTap(), heard);
        panel->removeFromParent();
    }
}

TEST_F(Touches, ADialogOutlivesTheCallbackThatClosesIt) {
    Node* dialog = add(Node::create());
    MenuItem* close = item("", {100, 100});
    dialog->addChild(menuOf({close}));
    // Lets the frame end, so that the pool lets go of the new nodes and only the tree owns them.
    step();
    const std::size_t before = Object::liveCount();
    close->setCallback([&](MenuItem*) {
        dialog->removeFromParent();
        EXPECT_EQ(Object::liveCount(), before);
    });
    tap(close);
    // The dialog, its menu, the item and the image are all gone, but only once the tap is over.
    // During the callback they had to stay alive.
    EXPECT_EQ(Object::liveCount(), before - 4);
}
