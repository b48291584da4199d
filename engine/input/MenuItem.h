#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// Something in a Menu that can be pressed. Its anchor is its middle, and its size is its hit box.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    /// An item without a picture: give it a size.
    static MenuItem* create(Callback callback) { return make<MenuItem>(std::move(callback)); }
    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Selected while the finger is on it.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    /// Fires the callback, when enabled.
    virtual void activate();
    /// Never true at scale 0.
    bool isHitAt(Point world) const;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button that shows one of up to three nodes, and has the size of the normal one.
/// An image is given the anchor (0, 0), so that it fills the item; move or re-anchor it afterwards if need be.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    /// Replacing an image keeps the item's other children.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showCurrentImage();

    RefPtr<Node> normal_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabled_;
};

/// A label as a button: it grows while pressed and turns grey when disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback callback = {}) {
        return make<MenuItemLabel>(label, std::move(callback));
    }
    MenuItemLabel(Node* label, Callback callback);

    Node* getLabel() const { return label_; }
    /// Takes the label's size; call it again after changing the label's text.
    void setLabel(Node* label);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void activate() override;

private:
    RefPtr<Node> label_;
    Color3 enabledColor_;
    float restingScale_ = 1;
};

/// Shows one of several items, and moves on to the next before each callback.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(Vector<MenuItem> choices, Callback callback) {
        return make<MenuItemToggle>(std::move(choices), std::move(callback));
    }
    MenuItemToggle(Vector<MenuItem> choices, Callback callback);

    int getSelectedIndex() const { return index_; }
    /// An index out of range is ignored.
    void setSelectedIndex(int index);
    /// Null without choices.
    MenuItem* getSelectedItem() const;

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void activate() override;

private:
    Vector<MenuItem> choices_;
    int index_ = 0;
};

} // namespace engine
