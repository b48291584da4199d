#pragma once

#include <vector>

#include "Foundation/Store/IAPProductCfg.h"
#include "GameUtil/ScreenArt.h"

class IAPProduct;
class MainMenuLayer;

/// Shows on the map what the player has bought or earned. It grants nothing: the goods are the player's already.
class MapPurchases {
public:
    explicit MapPurchases(MainMenuLayer& scene) : scene_(scene) {}

    /// The product may be null.
    void didPurchase(const IAPProduct* product);
    /// Confirms the purchases that came through while the loading cover was up.
    void showWaitingPurchases();
    /// Flies the goods to their places; the back key comes on with the last coin.
    void doPurchaseArmature(ProductFlag product);

private:
    void showPurchase(ProductFlag product);

    MainMenuLayer& scene_;
    ScreenArt art_;
    std::vector<ProductFlag> waiting_;
};
