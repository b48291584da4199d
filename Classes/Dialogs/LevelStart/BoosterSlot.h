#pragma once

#include "Dialogs/Common/Widgets.h"
#include "Foundation/GameCodes.h"

/// How one start booster looks in an offer: a button over a plate that shows its price, "free" or "sold".
class BoosterSlot {
public:
    /// Nodes at the panel's origin that hold the row's pictures by kind, in the order in which they are drawn: plates,
    /// then the icons on them, then the numbers. Each kind then takes one draw call, not one a slot.
    struct Layers {
        engine::Node* plates;
        engine::Node* icons;
        engine::Node* numbers;
    };

    /// Slots are counted from 0 at the left.
    struct Place {
        engine::Node* panel;
        const Layers* layers;
        int index;
        bool hard;
    };

    /// Shows a lock, and the level that opens it, in place of a slot.
    static void addLocked(const Place& place, BoostType id, int unlockLevel);

    BoosterSlot(const Place& place, engine::Menu* menu, BoostType id, int price, ui::OnPress onPress);

    /// Says "free" in place of the price until it is chosen, and stands out of a shadow over the panel.
    void markFree();
    void showChosen(bool chosen);
    engine::MenuItem* getButton() const { return button_; }

private:
    std::string frame(bool chosen) const;
    void sparkle();
    void showPrice(bool shown);

    BoostType id_;
    bool hard_;
    engine::RefPtr<engine::MenuItemSprite> button_;
    engine::RefPtr<engine::Node> tick_;
    engine::Node* panel_;
    engine::RefPtr<engine::Node> plate_;
    /// Both null once the booster is free.
    engine::RefPtr<engine::Node> priceIcon_;
    engine::RefPtr<engine::Node> priceNumber_;
    engine::RefPtr<engine::Node> freeCaption_;
    engine::RefPtr<engine::Node> soldCaption_;
};
