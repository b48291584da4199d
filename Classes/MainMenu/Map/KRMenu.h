#pragma once

#include "engine/input/Menu.h"

/// A menu for the inside of a vertical scroller. The scroller gets its touches too, and a finger that drags up or down
/// presses nothing.
class KRMenu : public engine::Menu {
public:
    static KRMenu* create() { return engine::make<KRMenu>(); }
    KRMenu() { setSwallowsTouches(false); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    bool moved_ = false;
};
