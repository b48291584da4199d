/*
 * Turns a touch into the pressing of one item. Beginning and moving select whatever item lies
 * under the finger, and release deselects it and then activates it. All selection changes go
 * through selectItem, which keeps at most one item selected. Removing children, leaving the scene
 * or switching touches off drops the selection first, so that nothing stale fires.
 */
#include "engine/input/Menu.h"

#include "engine/scene/View.h"

namespace engine {
namespace {

/// Lines nodes up along a unit direction, centred on the origin.
void lineUp(const Vector<Node>& nodes, Point direction, float padding) {
    const auto lengthOf = [direction](const Node* node) {
        const Size size = node->getContentSize();
        return std::abs(direction.x) * size.width * node->getScaleX() +
               std::abs(direction.y) * size.height * node->getScaleY();
    };
    // Starts one padding short, as n nodes have n - 1 gaps. Heights 20 and 30 with padding 5 total
    // 55, so going down the centres land at y 17.5 and -12.5.
    float total = -padding;
    for (const Node* node : nodes) total += lengthOf(node) + padding;

    float reached = -total / 2;
    for (Node* node : nodes) {
        node->setPosition(direction * (reached + lengthOf(node) / 2));
        reached += lengthOf(node) + padding;
    }
}

} // namespace

Menu::Menu(const std::vector<MenuItem*>& items) {
    // Lower numbers are asked first, so this puts the menu ahead of layers with higher ones.
    Layer::setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
    Node::setPosition(winSize().center());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    initWithArray(items);
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    int zOrder = 0;
    for (MenuItem* item : items) addChild(item, zOrder++);
    return true;
}

void Menu::alignItemsVertically(float padding) {
    lineUp(getChildren(), {0, -1}, padding);
}

void Menu::alignItemsHorizontally(float padding) {
    lineUp(getChildren(), {1, 0}, padding);
}

MenuItem* Menu::itemAt(Point world) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->isHitAt(world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // Returning false when no item is hit leaves the touch to the layers asked later.
    if (!enabled_ || !isVisibleInTree()) return false;
    selectItem(itemAt(touch.location));
    return selected_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Off every item this selects null, but the menu still owns the touch, so sliding back selects
    // again.
    selectItem(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Taken before selectItem clears selected_. The release point is not looked at: the item last
    // selected fires.
    const RefPtr<MenuItem> item = selected_;
    selectItem(nullptr);
    if (!item || !enabled_) return;

    // The callback often closes the dialog that the item is in, and then goes on using it.
    Vector<Node> ancestors;
    for (Node* node = this; node; node = node->getParent()) ancestors.emplace_back(node);
    item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    selectItem(nullptr);
}

void Menu::setTouchEnabled(bool enabled) {
    if (!enabled) selectItem(nullptr);
    Layer::setTouchEnabled(enabled);
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == selected_) selectItem(nullptr);
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
    selectItem(nullptr);
    Layer::removeAllChildren(cleanup);
}

void Menu::onExit() {
    selectItem(nullptr);
    Layer::onExit();
}

void Menu::selectItem(MenuItem* item) {
    // Moves within one item stop here, so its setSelected is not called again.
    if (item == selected_) return;
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

} // namespace engine
