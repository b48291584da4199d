#pragma once

#include <optional>

#include "Board/Rules/Geometry.h"
#include "engine/render/Sprite.h"

/// One dot of the guide line. It runs up the column of the aiming arrow, its parent, and starts again at the foot;
/// where the column has crossed a wall it is shown at its mirror image. Points are in the arrow's space.
class LinePointSprite : public engine::Sprite {
public:
    /// `home` is its place in the column; the metrics have to outlive it.
    LinePointSprite(const rules::BoardMetrics& metrics, engine::Point home);

    /// Where a dot that has run off the top of the column starts again, and where that top is.
    void setBeginPoint(engine::Point point) { beginPoint_ = point; }
    void setEndPoint(engine::Point point) { endPoint_ = point; }
    /// The dot is hidden from the height of this point on; without one it runs the whole column.
    void setDisablePoint(std::optional<engine::Point> point);
    /// Degrees from straight up, clockwise, as the arrow. Straight up, the dots stand still.
    float getDirection() const { return direction_; }
    void setDirection(float direction);
    /// Points per second.
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void resetLinePointSprite();
    void update(float dt) override;

private:
    void place();

    const rules::BoardMetrics& metrics_;
    engine::Point home_;
    engine::Point running_;
    engine::Point beginPoint_;
    engine::Point endPoint_;
    std::optional<engine::Point> disablePoint_;
    float speed_;
    float direction_ = 0;
};
