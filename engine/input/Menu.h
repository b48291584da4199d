#pragma once

#include <vector>

#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer of MenuItems. It claims a touch on a visible, enabled item, follows the finger from item to item, and fires
/// the one under it on release. It has two switches: enabled, and the layer's "takes touches".
/// A new menu stands at the middle of the window; most callers move it to (0, 0).
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items = {});
    /// Adds the items in their order.
    bool initWithArray(const std::vector<MenuItem*>& items);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Lines the items up about the menu's origin, the first at the top or the left.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    /// The first visible, enabled item under a point of the world, in drawing order.
    MenuItem* itemAt(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void setTouchEnabled(bool enabled) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void onExit() override;

protected:
    MenuItem* getSelectedItem() const { return selected_; }
    /// Null lets go of the selected item without firing it.
    void selectItem(MenuItem* item);

private:
    RefPtr<MenuItem> selected_;
    bool enabled_ = true;
};

} // namespace engine
