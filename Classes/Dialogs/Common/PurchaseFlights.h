#pragma once

#include <functional>

#include "Foundation/Store/IAPProductCfg.h"
#include "engine/scene/Node.h"

class ShopPackBonusCfg;

/// Shows a purchase arriving: its coins and lives fly to the top bar, and a pack's boosters to wherever the scene
/// keeps them. The goods are the player's already; the flights only let the counters catch up.
/// A scene says where things go and what follows. It must hold the "PurchaseSuccess" armature and the top bar's sheet.
struct PurchaseFlights {
    static constexpr const char* kArmatureFile = "GameAnimation/PurchaseSuccess/PurchaseSuccess.ExportJson";

    engine::Point coinTarget;
    engine::Point lifeTarget;
    /// Empty when boosters have nowhere to go; they then only show.
    std::function<engine::Point(const ShopPackBonusCfg&)> boosterTarget;

    /// The scales of a loose coin at its start, half way, and at its end.
    float coinScales[3] = {1, 1, 1};
    /// From one booster of the row to the next, and how far left of the middle the row of a large pack starts.
    float boosterSpacing = 0;
    float longRowIndent = 0;
    /// Whether boosters swing out downwards instead of upwards.
    bool boostersDip = false;

    /// After each of the five coins, with the pay-back that is left; the last one leaves none.
    std::function<void(int payBack, bool isLast)> coinLanded;
    std::function<void()> lifeLanded;
    /// May be empty.
    std::function<void(const ShopPackBonusCfg&)> boosterLanded;

    /// The flights are children of the scene, and keep copies of the callbacks.
    void launch(engine::Node* scene, ProductFlag product) const;
};

/// Ten coins fly from the video gift to the coin shop's counter; `arrived` runs when the last has landed.
void flyGiftCoins(engine::Node* scene, engine::Point from, engine::Point to, const std::function<void()>& arrived);
