#pragma once

#include <functional>

#include "engine/input/Menu.h"

class SpinButton;

/// The buttons around the world map: daily bonus, lucky spin and shop on shelves at the sides, with badges that follow
/// the player's offers; settings and rating at the bottom, where they make room for a banner.
class MapButtons : public engine::Node {
public:
    enum class Item { LockedSpin = 1, Spin = 2, Daily = 3, Rate = 4, Settings = 5, Shop = 6 };
    using OnPress = std::function<void(Item item)>;

    static MapButtons* create(OnPress onPress) { return engine::make<MapButtons>(std::move(onPress)); }
    explicit MapButtons(OnPress onPress);

    void checkRouletteStatus();
    /// Removes the rating button once the player has rated.
    void checkRightButtons();
    /// Slides the bottom buttons to a height above the screen's edge.
    void slideBottomMenu(float height);

    /// Where bought boosters fly, in the world; and the button's answer when something arrives.
    engine::Point getShopPoint() const;
    void pulseShopButton();

private:
    engine::MenuItem* addButton(engine::Menu* menu, Item item, const char* frame, engine::Point position);
    void addShelf(bool onTheRight, float belowTop);
    void addLeftButtons();
    void addRightButtons();
    void addBottomButtons();
    void checkDailyBadge();
    void checkShopBadge();

    OnPress onPress_;
    engine::RefPtr<engine::Menu> sideMenu_;
    engine::RefPtr<engine::Menu> bottomMenu_;
    engine::RefPtr<engine::MenuItem> dailyButton_;
    engine::RefPtr<engine::MenuItem> shopButton_;
    engine::RefPtr<engine::MenuItem> rateButton_;
    engine::RefPtr<SpinButton> spinButton_;
};
