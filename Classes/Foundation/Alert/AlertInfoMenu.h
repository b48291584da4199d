/*
 * Sets up a menu, empty or with the given items, whose touch priority is fixed before the base
 * class takes the items.
 */
#pragma once

#include "engine/input/Menu.h"

/// A menu whose items see a touch before the AlertInfoBase around them swallows it.
class AlertInfoMenu : public engine::Menu {
public:
    using Items = std::vector<engine::MenuItem*>;

    // One below the -148 of AlertInfoBase, as the lower number is asked first; it has to stay the
    // lower one if either changes.
    static constexpr int kTouchPriority = -149;

    static AlertInfoMenu* create(const Items& items = {}) {
        return engine::create<AlertInfoMenu>(&AlertInfoMenu::initWithArray, items);
    }
    static AlertInfoMenu* createWithItem(engine::MenuItem* item) { return create({item}); }
    static AlertInfoMenu* createWithItems(std::initializer_list<engine::MenuItem*> items) { return create(items); }
    static AlertInfoMenu* createWithArray(const Items& items) { return create(items); }

    bool initWithArray(const Items& items) {
        setTouchPriority(kTouchPriority);
        return Menu::initWithArray(items);
    }
};
