#pragma once

/// The scene that shows the top bar.
class MainTopDelegate {
public:
    enum class Item { Lives = 1, Coins = 2 };

    virtual ~MainTopDelegate() = default;

    /// A panel, or its plus button, was pressed.
    virtual void menuClickedMenuItem(Item item) = 0;
    /// What the start boosters chosen in an open dialog cost; the bar shows these coins as spent.
    virtual int getBeginBoostsCoins() = 0;
};
