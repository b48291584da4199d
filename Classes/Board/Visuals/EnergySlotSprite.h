#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class ProgressBar;
}

class EnergySlotDelegate {
public:
    virtual ~EnergySlotDelegate() = default;
    virtual void fullEnergyCall() = 0;
};

/// The energy meter: a bar that fills in eight steps, glows and pulses on the way, and shows the energy bubble when
/// full.
class EnergySlotSprite : public engine::Sprite {
public:
    static constexpr int kFullLevel = 8;

    /// The delegate is not retained. Null when the background picture is missing.
    static EnergySlotSprite* createWithDelegate(EnergySlotDelegate* delegate);
    static float getPercentWithLevel(int level);

    int getEnerygyLevel() const { return enerygyLevel_; }
    void setEnerygyLevel(int level) { enerygyLevel_ = level; }

    void addEnergyBar();
    /// Empties it.
    void lessEnergyBar();
    void fullSlotSprite();

private:
    bool initWithDelegate(EnergySlotDelegate* delegate);
    void moveBar();
    void showEnergyBubble();
    void doLightAction();
    void doFocusAction(bool isOn);
    engine::Sprite* addOrb(const char* frames, int zOrder);

    EnergySlotDelegate* delegate_ = nullptr;
    /// Children, each of which may be null.
    engine::ProgressBar* bar_ = nullptr;
    engine::RefPtr<engine::Sprite> energyBubble_;
    engine::RefPtr<engine::Sprite> light_;
    int enerygyLevel_ = 0;
};
