#pragma once

#include <optional>

#include "Board/Rules/Geometry.h"
#include "engine/render/Sprite.h"

/// One dot of the guide line. It runs up the column of the aiming arrow, its parent, and starts again at the foot;
/// where the column has crossed a wall it is shown at its mirror image.
class LinePointSprite : public engine::Sprite {
public:
    /// `home` is its place in the column; the metrics have to outlive it.
    LinePointSprite(const rules::BoardMetrics& metrics, engine::Point home);

    /// The dot is hidden from this height of the screen on. Straight up, the dots stand still.
    void follow(float direction, std::optional<float> stopHeight);
    void resetLinePointSprite();
    void update(float dt) override;

private:
    void place();

    const rules::BoardMetrics& metrics_;
    engine::Point home_;
    engine::Point running_;
    /// Points per second.
    float speed_;
    float direction_ = 0;
    std::optional<float> stopHeight_;
};
