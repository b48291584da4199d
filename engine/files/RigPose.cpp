/*
 * Works out how a rig looks at one moment. `poseAt` starts from the rest pose and lets each track
 * overwrite one value of one part, `mixPoses` can blend the result with an earlier pose, and
 * `placeParts` multiplies transforms and colours down the tree. Poses are indexed by part, so rig,
 * animation and poses must belong together.
 */
#include "engine/files/RigPose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float wrapped(float time, float period) {
    // Rounding down keeps negative times in range: -0.25 with a period of 1 gives 0.75.
    return period > 0 ? time - period * std::floor(time / period) : time;
}

float valueAt(const std::vector<Rig::Key>& keys, float time) {
    // The first key later than `time`, so of several keys at one time the last counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    if (next == keys.begin()) return next->value;
    const Rig::Key& last = *(next - 1);
    if (next == keys.end() || !next->easing) return last.value;
    // The divisor is above 0, since last.time <= time < next->time. With 0 at 1 s and 10 at 3 s, a
    // linear key gives 2.5 at 1.5 s.
    return std::lerp(last.value, next->value,
                     applyEasing(*next->easing, (time - last.time) / (next->time - last.time)));
}

float trackTime(const Rig::Animation& animation, const Rig::Track& track, float time) {
    time -= track.delay;
    // In a loop a delay shifts the phase instead of waiting: time 0.2, delay 0.5 and length 2 give
    // 1.7.
    if (animation.loops && track.delay != 0) time = wrapped(time, animation.length);
    // Until its delay is over, a repeating track holds its first value.
    return track.repeats && time > 0 ? wrapped(time, track.keys.back().time) : time;
}

} // namespace

void poseAtRest(const Rig& rig, Pose& pose) {
    pose.resize(rig.parts.size());
    std::ranges::transform(rig.parts, pose.begin(), &Rig::Part::rest);
}

void poseAt(const Rig& rig, const Rig::Animation& animation, float time, Pose& pose) {
    // `pose` may still hold the last frame, and values without a track must return to rest.
    poseAtRest(rig, pose);
    for (std::size_t part = 0; part < pose.size(); ++part) pose[part].visible = animation.visible[part];
    for (const Rig::Track& track : animation.tracks) {
        pose[track.part].*track.value = valueAt(track.keys, trackTime(animation, track, time));
    }
}

void mixPoses(const Pose& earlier, float progress, Pose& pose) {
    for (std::size_t part = 0; part < pose.size(); ++part) {
        const PartPose& from = earlier[part];
        PartPose& to = pose[part];
        // `image` and `visible` cannot be blended and stay as in `pose`.
        for (const auto value : {&PartPose::x, &PartPose::y, &PartPose::scaleX, &PartPose::scaleY, &PartPose::alpha,
                                 &PartPose::red, &PartPose::green, &PartPose::blue}) {
            to.*value = std::lerp(from.*value, to.*value, progress);
        }
        // The shorter way round, so that a part that has been spinning does not unwind.
        to.turn -= std::remainder(to.turn - from.turn, 360.0f) * (1 - progress);
    }
}

void placeParts(const Rig& rig, const Pose& pose, std::vector<PlacedPart>& placed) {
    static constexpr PlacedPart kTop{{}, {1, 1, 1, 1}};
    // Easings overshoot.
    const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };

    placed.resize(pose.size());
    for (std::size_t index = 0; index < pose.size(); ++index) {
        const Rig::Part& part = rig.parts[index];
        const PartPose& own = pose[index];
        // Parents come earlier in the list, so this one is already placed.
        const PlacedPart& parent = part.parent < 0 ? kTop : placed[part.parent];
        // Alpha is a product down the tree, so hiding a part hides everything below it.
        placed[index] = {
            parent.toRig * part.copyPlacement * Affine::placing({own.x, own.y}, own.turn, own.scaleX, own.scaleY),
            {parent.color.r * channel(own.red), parent.color.g * channel(own.green), parent.color.b * channel(own.blue),
             own.visible ? parent.color.a * channel(own.alpha) : 0},
            static_cast<int>(own.image)};
    }
}

} // namespace engine
