#pragma once

#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "engine/render/Sprite.h"

/// What the lives shop counts down to: nothing, the next life, or the end of unlimited lives.
enum class CountTimeStatus { Full = 1, Refilling = 2, Unlimited = 3 };

/// The upper half of the lives shop: a heart with the player's lives, and under it a title and a countdown.
/// It is laid over the shop's panel and shares its coordinates.
class LivesStatusView : public engine::Node {
public:
    explicit LivesStatusView(engine::Size panelSize);

    /// Shows the lives and the time as they are now.
    void refresh();

private:
    void showStatus(CountTimeStatus status);
    void initTimeLabel(CountTimeStatus status);

    CountTimeStatus status_ = CountTimeStatus::Full;
    engine::RefPtr<engine::Sprite> title_;
    engine::RefPtr<engine::Sprite> endless_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> livesLabel_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> timeLabel_;
};
