#pragma once

#include <optional>

#include "GameUtil/ShaderEffects.h"
#include "engine/actions/Action.h"

/// Sweeps a diagonal band of light across a sprite, from left to right, by lending it the shine program.
class ShineAction : public engine::Action {
public:
    static ShineAction* create(float duration, engine::Color4 color1, engine::Color4 color2, engine::Color4 color3,
                               GradientPositions positions);
    bool initWithColors(float duration, engine::Color4 color1, engine::Color4 color2, engine::Color4 color3,
                        GradientPositions positions);

    ShineAction* copy() const;
    /// A plain copy: the sweep does not run backwards.
    ShineAction* reverse() const { return copy(); }

    engine::Color4 getColor1() const { return color1_; }
    void setColor1(engine::Color4 color) { color1_ = color; }
    engine::Color4 getColor2() const { return color2_; }
    void setColor2(engine::Color4 color) { color2_ = color; }
    engine::Color4 getColor3() const { return color3_; }
    void setColor3(engine::Color4 color) { color3_ = color; }
    GradientPositions getGradientPositions() const { return positions_; }
    void setGradientPositions(GradientPositions positions) { positions_ = positions; }

    void start(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    /// What the target had at the first start, which may be null.
    std::optional<engine::ShaderProgram*> savedProgram_;
    engine::Size size_;
    engine::Color4 color1_, color2_, color3_;
    GradientPositions positions_;
};
