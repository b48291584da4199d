#pragma once

#include <functional>
#include <optional>

#include "Dialogs/Rewards/SpinDraw.h"
#include "Dialogs/Rewards/SpinMotion.h"
#include "engine/render/Sprite.h"

class ScreenArt;

/// The prize wheel in its frame, with lights, pointer and title. It is anchored at its middle.
class RouletteWheel : public engine::Node {
public:
    /// The dialog's art holds the wheel's sheets already, and takes on its textures.
    RouletteWheel(const spin::Prizes& prizes, ScreenArt& art);

    void spinTo(int sector, std::function<void()> stopped);
    /// Where a sector's prize stands now, in the world.
    engine::Point getPrizePoint(int sector) const;

private:
    void initBonusItems(const spin::Prizes& prizes);
    void initLights();
    void startLightAnimation();
    void updateRouletteSpinRotation(float dt);

    engine::RefPtr<engine::Node> wheel_;
    engine::Vector<engine::Node> prizes_;
    engine::Vector<engine::Sprite> lights_;
    std::optional<SpinMotion> motion_;
    std::function<void()> stopped_;
};
