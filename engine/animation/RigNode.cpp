/*
 * Plays a rig's animations and draws its parts. `start` chooses the animation, `update` moves the
 * clock and the mix, and `getPose` computes the pose from both whenever it is asked, so `draw`
 * needs no stored result. With no animation set, the rest pose is shown. The rig data is only read
 * here; time, mix and pose belong to each node.
 */
#include "engine/animation/RigNode.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/FloatColor.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

/// Steps are floats: without this, an animation of a whole number of steps could take one more.
constexpr double kEndTolerance = 1e-4;

} // namespace

RigNode::RigNode(RigData* data) : data_(data) {
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    placeParts(data->getRig(), getPose(), placed_);
}

void RigNode::play(std::string_view animation) {
    const Rig::Animation* found = data_->getRig().findAnimation(animation);
    // An unknown name is passed on as not looping, and `start` reports it.
    start(animation, found && found->loops, {});
}

void RigNode::playLoop(std::string_view animation) {
    start(animation, true, {});
}

void RigNode::playOnce(std::string_view animation, Completion completion) {
    start(animation, false, std::move(completion));
}

void RigNode::start(std::string_view name, bool loops, Completion completion) {
    const Rig::Animation* next = data_->getRig().findAnimation(name);
    if (!next) {
        reportMissing("animation", data_->getRig().name + ":" + std::string(name));
        // The animation that is running goes on untouched.
        return;
    }
    const float mix = animation_ ? mixSeconds(animation_->name, next->name) : 0;
    // Must be taken before the fields below change. A mix still under way is part of this pose, so
    // interrupting it causes no jump.
    if (mix > 0) interruptedPose_ = getPose();
    mixProgress_ = mix > 0 ? 0 : 1;
    // A mix of 0.25 seconds gives a rate of 4 a second.
    mixRate_ = mix > 0 ? 1 / mix : 0;

    animation_ = next;
    time_ = 0;
    playing_ = true;
    loops_ = loops;
    completion_ = std::move(completion);
}

float RigNode::mixSeconds(const std::string&, const std::string&) const {
    // Zero makes `start` cut straight to the next animation.
    return 0;
}

// Freezes the pose as it is, even halfway through a mix, and drops the completion without calling
// it.
void RigNode::stopAnimation() {
    playing_ = false;
    mixRate_ = 0;
    completion_ = {};
}

void RigNode::setToSetupPose() {
    animation_ = nullptr;
    mixProgress_ = 1;
    stopAnimation();
}

void RigNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void RigNode::update(float dt) {
    // Runs before the test below, so a mix still finishes after a short animation has ended.
    mixProgress_ = std::min(mixProgress_ + mixRate_ * dt, 1.0f);
    if (!playing_) return;

    const double length = animation_->length;
    time_ += dt;
    if (loops_) {
        // A length of 0 would make `fmod` return NaN.
        time_ = length > 0 ? std::fmod(time_, length) : 0;
    } else if (time_ + kEndTolerance >= length) {
        time_ = length;
        playing_ = false;
        // Moved out before the call, so the completion can start another animation with a
        // completion of its own.
        if (const Completion completion = std::exchange(completion_, {})) completion();
    }
}

// The result refers to `pose_`, which the next call overwrites; copy it to keep it.
const Pose& RigNode::getPose() const {
    if (animation_)
        poseAt(data_->getRig(), *animation_, static_cast<float>(time_), pose_);
    else
        poseAtRest(data_->getRig(), pose_);
    if (mixProgress_ < 1) mixPoses(interruptedPose_, mixProgress_, pose_);
    return pose_;
}

void RigNode::draw(Renderer& renderer, const Affine& toWorld) {
    const Rig& rig = data_->getRig();
    placeParts(rig, getPose(), placed_);
    const Affine rigToWorld = toWorld * Affine::placing({}, 0, data_->getScale(), data_->getScale());
    const Color3 tint = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();

    for (const int index : rig.drawOrder) {
        const PlacedPart& placed = placed_[index];
        const SpriteFrame* frame = data_->getFrame(placed.image);
        if (!frame || placed.color.a <= 0) continue;

        const Rig::Part& part = rig.parts[index];
        // The pivot is a fraction of the frame's size: 0.5 of a width of 40 is 20.
        const Point pivot{part.pivot.x * frame->getSize().width, part.pivot.y * frame->getSize().height};
        // Turns the frame's points into the rig's pixels. For an armature the scale in
        // `rigToWorld` is the exact inverse, so the two cancel out.
        const Affine frameToPart = Affine::placing({}, 0, Rig::kPixelsPerPoint, Rig::kPixelsPerPoint, pivot);
        renderer.drawQuad({frame->getTexture(), part.additive ? kBlendAdditive : kBlendNormal},
                          rigToWorld * placed.toRig * frameToPart,
                          frame->makeQuad(premultiplied(placed.color, tint, opacity)));
    }
}

NodeSummary RigNode::summary() const {
    return {data_->getRig().name + ":" + getCurrentAnimation(), {}};
}

} // namespace engine
