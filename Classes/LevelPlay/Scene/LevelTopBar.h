#pragma once

#include "Dialogs/TopBar/MainTopDelegate.h"
#include "Foundation/Store/IAPProductCfg.h"
#include "engine/core/Object.h"

class IAPProduct;
class MainTopLayer;
class ShopPackBonusCfg;
struct LevelScene;

/// The bar of coins and lives, which takes the score title's place while something can be bought, and the showing of
/// purchases that arrive during a level.
class LevelTopBar final : public MainTopDelegate {
public:
    explicit LevelTopBar(LevelScene& scene) : scene_(scene) {}

    /// Forgets the bar, and any coins that were still to fly to it.
    void reset();
    void update(float dt);
    /// Null while the level plays.
    MainTopLayer* get() const { return bar_; }

    /// Slides the bar in, and the title out.
    void initMainTopLayer();
    /// These two bring the title back; the bar slides out, or goes at once.
    void removeMainTopLayer();
    void releaseMainTopLayer();

    void didPurchase(const IAPProduct& product);
    /// Flies the goods of a purchase that the player has acknowledged.
    void doPurchaseArmature(ProductFlag product);

    void menuClickedMenuItem(Item item) override;
    int getBeginBoostsCoins() override;

private:
    void addBar(float aboveTop, int zOrder);
    /// Puts a new bar in place at once, above the dialogs.
    void reAddMainTopLayer();
    void slideTitle(bool intoView);
    void showPurchaseSuccessAlert(ProductFlag product);
    void purchaseCoinFlyEnd(int payBack, bool isLast);
    void playPropEffect(const ShopPackBonusCfg& bonus);

    LevelScene& scene_;
    engine::RefPtr<MainTopLayer> bar_;
};
