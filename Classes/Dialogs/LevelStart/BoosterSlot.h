#pragma once

#include "Dialogs/Common/Widgets.h"
#include "Foundation/GameCodes.h"

/// How one start booster looks in an offer: a button over a plate that shows its price, "free" or "sold".
class BoosterSlot {
public:
    /// Slots are counted from 0 at the left.
    struct Place {
        engine::Node* panel;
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

    BoostType id_;
    bool hard_;
    engine::RefPtr<engine::MenuItemSprite> button_;
    engine::RefPtr<engine::Node> tick_;
    engine::RefPtr<engine::Node> plate_;
    engine::RefPtr<engine::Node> priceTag_;
    engine::RefPtr<engine::Node> soldCaption_;
};
