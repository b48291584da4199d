#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a part of a picture, which grows with a percentage. It has the picture's size and its anchor in the middle.
class ProgressBar : public Node {
public:
    /// Takes the sprite's picture. Null for null.
    static ProgressBar* create(Sprite* picture);
    explicit ProgressBar(SpriteFrame* frame);

    float getPercentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// The point from which the bar grows, in parts of its size; at first the middle.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// For each axis, 1 when it grows with the percentage (as both do at first) and 0 when it is always whole.
    void setBarChangeRate(Point rate) { changeRate_ = rate; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeSummary summary() const override { return {frame_->getName()}; }

private:
    RefPtr<SpriteFrame> frame_;
    Point midpoint_ = kAnchorCenter;
    Point changeRate_{1, 1};
    float percentage_ = 0;
};

namespace actions {

/// For a ProgressBar.
Action* progressTo(float duration, float percentage);
Action* progressFromTo(float duration, float from, float to);

} // namespace actions
} // namespace engine
