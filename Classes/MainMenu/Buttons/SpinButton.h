#pragma once

#include "engine/input/MenuItem.h"

namespace korvane {
class KRLabelSpriteFrame;
}

/// The map's button for the lucky spin. Its wheel turns while a spin is on offer, and it counts down to the next one.
/// A button that was made while the spin was locked stays locked.
class SpinButton : public engine::MenuItemSprite {
public:
    static SpinButton* create(Callback callback) { return engine::make<SpinButton>(std::move(callback)); }
    explicit SpinButton(Callback callback);

    bool isLocked() const { return wheels_.empty(); }
    /// Brings wheel, badge and countdown in line with the offer.
    void checkRouletteStatus();

private:
    engine::Node* makeWheel();
    void setTurning(bool turning);
    void showCountdown();
    void hideCountdown();
    void refreshCountdown();

    /// Of the normal and the pressed image.
    engine::Vector<engine::Node> wheels_;
    engine::RefPtr<engine::Node> countdownPlate_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> countdown_;
};
