/*
 * Implements pressable items: a bare one with a callback, one made of images, one made of a label,
 * and one that cycles through choices. A subclass overrides setEnabled and setSelected to change
 * its looks, calling the base to store the state. Activation does the subclass's own work first
 * and ends in MenuItem::activate, which fires the callback.
 */
#include "engine/input/MenuItem.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

// Marks the zoom action, so that it can be found and stopped apart from the item's other actions.
constexpr int kZoomTag = -7001;
constexpr float kZoomSeconds = 0.1f;
constexpr float kPressedZoom = 1.2f;
constexpr Color3 kDisabledLabelColor{126, 126, 126};

} // namespace

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    Node::setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // Keeps the item alive if the callback removes it from its menu.
    const RefPtr<MenuItem> self = this;
    // A copy, since the callback may replace itself.
    const Callback callback = callback_;
    callback(this);
}

bool MenuItem::isHitAt(Point world) const {
    // The point is tested in the item's own space, so the hit box follows its position and scale.
    return Rect({}, getContentSize()).contains(convertToNodeSpace(world));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(std::move(callback)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Only the normal image sets the hit box; a null one leaves the size as it was.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (image == slot) return;
    removeChild(slot);
    // Until this line the slot still holds the old image, so it survives its removal.
    slot = image;
    if (image) image->setAnchorPoint({0, 0});
    addChild(image);
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    showCurrentImage();
}

// Disabled outranks selected, and a missing image falls back: an item both selected and disabled,
// without a disabled image, shows the selected one.
void MenuItemSprite::showCurrentImage() {
    const Node* current = normal_;
    if (isSelected() && selectedImage_) current = selectedImage_;
    if (!isEnabled() && disabled_) current = disabled_;
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == current);
    }
}

MenuItemLabel::MenuItemLabel(Node* label, Callback callback) : MenuItem(std::move(callback)) {
    setLabel(label);
}

void MenuItemLabel::setLabel(Node* label) {
    if (label != label_) {
        removeChild(label_);
        label_ = label;
        addChild(label);
    }
    // The same label skips the swap above but still has its size taken again.
    if (!label) return;
    label->setAnchorPoint({0, 0});
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled != isEnabled() && label_) {
        // Saved only on the change to disabled; a repeated call would store the grey as the
        // enabled colour.
        if (!enabled) enabledColor_ = label_->getColor();
        label_->setColor(enabled ? enabledColor_ : kDisabledLabelColor);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::setSelected(bool selected) {
    if (selected == isSelected()) return;
    // A running zoom means the current scale is not the resting one. Pressed again at 1.1 on the
    // way back to 1, the label still grows to 1.2, not 1.32.
    if (selected && !getActionByTag(kZoomTag)) restingScale_ = getScale();
    MenuItem::setSelected(selected);
    stopActionByTag(kZoomTag);
    runAction(actions::scaleTo(kZoomSeconds, selected ? restingScale_ * kPressedZoom : restingScale_), kZoomTag);
}

void MenuItemLabel::activate() {
    // Menu deselects an item before activating it, so the shrinking has usually just begun.
    // Jumping to its end lets the callback find the item at its resting scale.
    if (getActionByTag(kZoomTag)) {
        stopActionByTag(kZoomTag);
        setScale(restingScale_);
    }
    MenuItem::activate();
}

MenuItemToggle::MenuItemToggle(Vector<MenuItem> choices, Callback callback)
    : MenuItem(std::move(callback)), choices_(std::move(choices)) {
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    // Without choices even index 0 is refused, so the code below can rely on a choice.
    if (index < 0 || index >= std::ssize(choices_)) return;
    removeChild(getSelectedItem(), false);
    index_ = index;

    MenuItem* choice = getSelectedItem();
    setContentSize(choice->getContentSize());
    // A choice is anchored at its middle, so it exactly covers the toggle.
    choice->setPosition(getContentCenter());
    addChild(choice);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return choices_.empty() ? nullptr : choices_[index_].get();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden choices are told too, as they may be shown later.
    for (MenuItem* choice : choices_) choice->setEnabled(enabled);
}

void MenuItemToggle::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    if (MenuItem* choice = getSelectedItem()) choice->setSelected(selected);
}

void MenuItemToggle::activate() {
    // With three choices, index 2 wraps to 0. The callback already sees the new index, and the
    // choice's own callback is not fired.
    if (isEnabled()) setSelectedIndex(index_ + 1 < std::ssize(choices_) ? index_ + 1 : 0);
    MenuItem::activate();
}

} // namespace engine
