/*
 * The bar keeps the sprite's frame, not the sprite, and draws the part of it that the percentage
 * uncovers. The action in this file animates a bar by calling setPercentage at each update, and
 * does nothing on a node that is not a ProgressBar.
 */
#include "engine/render/ProgressBar.h"

#include <algorithm>
#include <optional>

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class Progress : public Action {
public:
    Progress(float duration, std::optional<float> from, float to) : Action(duration), givenFrom_(from), to_(to) {}

    void start(Node* target) override {
        Action::start(target);
        // Without a given start, the percentage is read when the action starts rather than when it
        // is created, so the bar continues from where it then stands.
        if (const auto* bar = dynamic_cast<ProgressBar*>(target)) from_ = givenFrom_.value_or(bar->getPercentage());
    }

    void update(float progress) override {
        if (auto* bar = dynamic_cast<ProgressBar*>(getTarget())) bar->setPercentage(std::lerp(from_, to_, progress));
    }

private:
    std::optional<float> givenFrom_;
    float from_ = 0;
    float to_;
};

} // namespace

ProgressBar* ProgressBar::create(Sprite* picture) {
    return picture && picture->getSpriteFrame() ? make<ProgressBar>(picture->getSpriteFrame()) : nullptr;
}

ProgressBar::ProgressBar(SpriteFrame* frame) : frame_(frame) {
    setAnchorPoint(kAnchorCenter);
    setContentSize(frame->getSize());
}

void ProgressBar::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Affine& toWorld) {
    const Size whole = frame_->getSize();
    const float missing = 1 - percentage_ / 100;
    // A frame of 100 by 20 at 25 percent, with a change rate of (1, 0), shows 25 by 20. A midpoint
    // x of 0 puts that part at the left edge, and 1 puts it at x = 75.
    const Size shown{whole.width * (1 - missing * changeRate_.x), whole.height * (1 - missing * changeRate_.y)};
    const Rect part{{(whole.width - shown.width) * midpoint_.x, (whole.height - shown.height) * midpoint_.y}, shown};
    renderer.drawQuad({frame_->getTexture()}, toWorld,
                      frame_->makeQuad(part, part, premultiplied(getDisplayedColor(), getDisplayedOpacity())));
}

Action* actions::progressTo(float duration, float percentage) {
    return make<Progress>(duration, std::nullopt, percentage);
}

Action* actions::progressFromTo(float duration, float from, float to) {
    return make<Progress>(duration, from, to);
}

} // namespace engine
