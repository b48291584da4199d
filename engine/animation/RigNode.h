#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/RigData.h"
#include "engine/files/RigPose.h"
#include "engine/scene/Node.h"

namespace engine {

/// The key-frame player under armatures and skeletons: it shows a rig and plays one animation at a time, in step with
/// the game and whether or not it is drawn. It has no size, so the rig's origin is at its position whatever the anchor,
/// and children are placed from there. Until something is played it shows the rig at rest.
class RigNode : public Node {
public:
    using Completion = std::function<void()>;

    /// Each of these starts from the beginning. A name that the rig lacks is reported as missing and changes nothing.
    /// Loops, or plays once, as the file says.
    void play(std::string_view animation);
    void playLoop(std::string_view animation);
    /// Holds the last frame and calls back, unless it is stopped or replaced first. The callback may play another
    /// animation or remove this node.
    void playOnce(std::string_view animation, Completion completion = {});
    /// Holds the present frame.
    void stopAnimation();
    /// Stops, and shows the rig at rest.
    void setToSetupPose();

    bool isPlaying() const { return playing_; }
    /// The animation that is playing or held; empty at rest.
    std::string getCurrentAnimation() const { return animation_ ? animation_->name : ""; }
    /// How the parts stand now.
    const Pose& getPose() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeSummary summary() const override;

protected:
    explicit RigNode(RigData* data);

    /// For how long a new animation is blended with the pose that it interrupts.
    virtual float mixSeconds(const std::string& from, const std::string& to) const;

private:
    void start(std::string_view name, bool loops, Completion completion);

    RefPtr<RigData> data_;
    const Rig::Animation* animation_ = nullptr;
    double time_ = 0;
    bool playing_ = false;
    bool loops_ = false;
    Completion completion_;

    Pose interruptedPose_;
    /// From 0 to 1, and its growth in a second.
    float mixProgress_ = 1;
    float mixRate_ = 0;

    mutable Pose pose_;
    std::vector<PlacedPart> placed_;
};

} // namespace engine
