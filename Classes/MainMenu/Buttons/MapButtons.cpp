/*
 * Lays out the map's buttons in two menus, a fixed one for the sides and one at the bottom that
 * slides up and down as a whole. A press reaches the owner as an Item through one callback. A
 * timer compares the badges with the player's state once a second, while the owner asks for the
 * spin and rating checks itself.
 */
#include "MainMenu/Buttons/MapButtons.h"

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Resolution/ResValue.h"
#include "MainMenu/Buttons/NoticeBadge.h"
#include "MainMenu/Buttons/SpinButton.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kPulseTag = 100;

/// For a point whose y is measured down from the top edge.
Point fromTop(Point point) {
    return {point.x, winSize().height - point.y};
}

// One round takes 4.6 seconds: 4 of rest, then 0.6 of squash and stretch. The last step returns to
// scale 1, so rounds do not add up to a drift in size.
Action* beckoning() {
    return repeatForever(sequence(delay(4), scaleTo(0.2f, 1.08f, 1.05f), scaleTo(0.1f, 0.96f, 0.93f),
                                  scaleTo(0.1f, 1.02f, 0.98f), scaleTo(0.1f, 0.99f, 0.96f), scaleTo(0.1f, 1)));
}

} // namespace

// Both menus must exist before the add methods fill them. The bottom menu starts below its place
// and slides up to height 0.
MapButtons::MapButtons(OnPress onPress) : onPress_(std::move(onPress)) {
    bottomMenu_ = ui::put(this, Menu::create(), {0, -resNumber(140, 305)});
    sideMenu_ = ui::putMenu(this, Menu::create(), Node::kAboveSiblings);
    addLeftButtons();
    addRightButtons();
    addBottomButtons();
    slideBottomMenu(0);

    // Registered last, since the checks use the daily and shop buttons without testing for null.
    schedule("checkBadges", 1, [this](float) {
        checkDailyBadge();
        checkShopBadge();
    });
}

// The item is captured for the press and is also stored as the button's tag. The menu decides how
// far the button shrinks under the finger.
MenuItem* MapButtons::addButton(Menu* menu, Item item, const char* frame, Point position) {
    const float pressedScale = menu == bottomMenu_ ? 0.85f : 0.9f;
    MenuItem* button = ui::zoomButton(frame, pressedScale, [this, item](MenuItem*) { onPress_(item); });
    button->setTag(toInt(item));
    return ui::put(menu, button, position);
}

// One picture serves both sides. On the right it is mirrored and anchored by its right edge at the
// window's width; on the left it is anchored by its left edge at x = -2, so it starts slightly
// outside the window.
void MapButtons::addShelf(bool onTheRight, float belowTop) {
    Sprite* shelf =
        ui::put(this, "MainMenuLayer/button_bottom.png", fromTop({onTheRight ? winSize().width : -2, belowTop}));
    shelf->setAnchorPoint({onTheRight ? 1 : 0, 0.5f});
    shelf->setFlipX(onTheRight);
}

void MapButtons::addLeftButtons() {
    addShelf(false, resNumber(205, 368));
    dailyButton_ =
        addButton(sideMenu_, Item::Daily, "MainMenuLayer/daily_button.png", fromTop(resPoint({85, 182}, {160, 333})));
    dailyButton_->runAction(beckoning());
    // Checked here so that the daily badge does not wait for the timer's first tick; the shop's
    // badge does.
    checkDailyBadge();

    addShelf(false, resNumber(355, 618));
    // Which item this is depends on isLocked(), known only once the button exists, so the press
    // reads the tag that is set next. The tag stays right because the locked state is fixed at
    // construction.
    spinButton_ = SpinButton::create([this](MenuItem* sender) { onPress_(static_cast<Item>(sender->getTag())); });
    spinButton_->setTag(toInt(spinButton_->isLocked() ? Item::LockedSpin : Item::Spin));
    ui::put(sideMenu_, spinButton_.get(), fromTop(resPoint({85, 332}, {160, 584})));
}

void MapButtons::addRightButtons() {
    addShelf(true, resNumber(205, 368));
    shopButton_ =
        addButton(sideMenu_, Item::Shop, "MainMenuLayer/shop_button.png", fromTop(resPoint({690, 187}, {1400, 333})));
}

void MapButtons::addBottomButtons() {
    addButton(bottomMenu_, Item::Settings, "MainMenuLayer/setting_button.png", resPoint({83, 70}, {166, 132}));
    // Leaves rateButton_ null, which checkRightButtons accepts.
    if (gameUser().getIsNoEyeOnOurGame() || appInfo().getDidRate()) return;
    rateButton_ = addButton(bottomMenu_, Item::Rate, "MainMenuLayer/rate_button.png", resPoint({685, 70}, {1370, 132}));
}

void MapButtons::checkDailyBadge() {
    setNoticeBadge(dailyButton_, gameUser().checkWhetherCollectDailyBonus(), resPoint({115, 100}, {180, 170}),
                   resNumber(2, 3));
}

void MapButtons::checkShopBadge() {
    setNoticeBadge(shopButton_, gameUser().checkStatusForVideoShop() == VideoForShopStatus::Ready,
                   resPoint({122, 110}, {200, 190}), resNumber(2, 3));
}

void MapButtons::checkRouletteStatus() {
    spinButton_->checkRouletteStatus();
}

void MapButtons::checkRightButtons() {
    // The exchange clears the member, so a second call does nothing, while the returned reference
    // keeps the button alive until it has left its parent.
    if (rateButton_ && appInfo().getDidRate()) std::exchange(rateButton_, nullptr)->removeFromParent();
}

void MapButtons::slideBottomMenu(float height) {
    // A slide that is still under way is dropped, and the new one starts from wherever the menu
    // has got to.
    bottomMenu_->stopAllActions();
    bottomMenu_->runAction(sineOut(moveTo(1, {0, height})));
}

Point MapButtons::getShopPoint() const {
    return bottomMenu_->convertToWorldSpace(shopButton_->getPosition());
}

void MapButtons::pulseShopButton() {
    // Goods can land faster than the 0.4 seconds of a pulse. Arrivals during a pulse are absorbed
    // by it, so sequences do not compete for the scale.
    if (shopButton_->getActionByTag(kPulseTag)) return;
    shopButton_->runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)),
                           kPulseTag);
}
