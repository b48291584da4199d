#pragma once

#include <optional>

#include "Dialogs/TopBar/MainTopDelegate.h"
#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "engine/input/Menu.h"
#include "engine/render/Sprite.h"

/// The strip of coins and lives across the top of the map and the level. It turns elapsed time into lives, counts
/// bought coins up as they land, and asks its scene for the shops. The scene places it and calls update every frame.
class MainTopLayer : public engine::Layer {
public:
    using Item = MainTopDelegate::Item;

    static constexpr int kTouchPriority = -128;

    /// The delegate is not owned.
    static MainTopLayer* createWithStarFlagDelegate(bool starFlag, MainTopDelegate* delegate);
    bool initWithStarFlagDelegate(bool starFlag, MainTopDelegate* delegate);

    void update(float dt) override;

    /// Shows the coins, or takes one step of a count-up.
    void refreshCoinLabel();
    /// A flying coin has landed: counts up to the balance less the coins that are still in flight.
    void refreshCoinWithPayCoin(int pendingCoins);
    /// Pulses the heart.
    void refreshLifeWithPay();
    /// Shows the lives after some were bought or given.
    void doActionForBuyLives();
    void refreshLanguageUI();

    /// Where flying coins and lives land, in the world.
    engine::Point getCoinPoint() const;
    engine::Point getLifePoint() const;

    /// Darkens the screen under the panels.
    void setShadowLayer(bool show);
    /// Whether the panels and their buttons can be pressed.
    void setEnable(bool enable);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    using Label = korvane::KRLabelSpriteFrame;

    struct Panel {
        engine::RefPtr<engine::Sprite> plate;
        engine::RefPtr<engine::Sprite> icon;
        engine::RefPtr<engine::Menu> menu;
    };

    void initLayer();
    Panel addPanel(Item item, const char* icon, engine::Point position);
    void initCoinLayer();
    void initLifeLayer();
    void initEndlessLayer();
    void removeEndlessLayer();

    void refreshTimeLabel();
    void refreshEndlessTimeLabel();
    void doTimeLabelAction(bool showCountdown);

    int spendableCoins() const;
    void showCoins(int coins);

    bool checkWhetherTouchInHeartBack(const engine::Touch& touch) const;
    bool checkWhetherTouchInCoinBack(const engine::Touch& touch) const;
    std::optional<Item> itemAt(const engine::Touch& touch) const;
    void setPressed(std::optional<Item> item);
    void menuItemCallBack(Item item) { delegate_->menuClickedMenuItem(item); }
    void addLifeMenuCallBack() { menuItemCallBack(Item::Lives); }
    void addCoinMenuCallBack() { menuItemCallBack(Item::Coins); }

    ScreenArt art_;
    MainTopDelegate* delegate_ = nullptr;
    bool starFlag_ = false;
    bool enabled_ = true;
    std::optional<Item> pressed_;
    engine::RefPtr<engine::Node> shadow_;

    Panel coins_;
    engine::RefPtr<Label> coinLabel_;
    int shownCoins_ = 0;
    /// 0 while no count-up runs.
    int targetCoins_ = 0;
    int coinStep_ = 0;
    int countUpFrames_ = 0;

    Panel lives_;
    engine::RefPtr<Label> livesLabel_;
    engine::RefPtr<Label> timeLabel_;
    engine::RefPtr<engine::Sprite> fullPicture_;
    /// Both null unless unlimited lives run.
    engine::RefPtr<engine::Sprite> endlessIcon_;
    engine::RefPtr<Label> endlessLabel_;
};
