/*
 * Makes sequences, groups, easings and repeats out of other actions. A combination starts, updates
 * and stops its parts itself and turns its own progress into theirs, so the finite kinds can be
 * nested in one another. A part's target tells whether it is running. The endless kind has no
 * progress to share out and counts its time in advance instead, which is why sequence keeps it on
 * the outside.
 */
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Containers.h"

// The actions that are made of other actions. Whatever falls due within one step of time happens in that step, also
// when one of the callbacks has stopped the action meanwhile: "remove the node, then report" works.

namespace engine::actions {
namespace {

Vector<Action> withoutNulls(const std::vector<Action*>& actions) {
    Vector<Action> kept(actions.begin(), actions.end());
    std::erase(kept, nullptr);
    return kept;
}

void finish(Action& action) {
    // The final state has to be shown before stop, which clears the target.
    action.update(1);
    action.stop();
}

void stopIfRunning(Action* action) {
    // A part without a target has not started yet or has already ended, and must not be stopped
    // once more.
    if (action && action->getTarget()) action->stop();
}

/// Runs its steps in turn, `rounds` times over. It never goes back to a finished step, whatever an easing does.
class Sequence : public Action {
public:
    Sequence(Vector<Action> steps, int rounds)
        : steps_(std::move(steps)), stepCount_(steps_.size() * std::max(rounds, 0)) {
        for (const Action* step : steps_) length_ += step->getDuration();
        // Kept as a double beside the float duration, because update compares the start times of
        // the steps with it.
        length_ *= std::max(rounds, 0);
        setDuration(static_cast<float>(length_));
    }

    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        stepStart_ = 0;
    }

    void update(float progress) override {
        const double time = progress * length_;
        for (; index_ < stepCount_; ++index_) {
            // The index counts through all rounds: with 2 steps and 3 rounds, index 4 is the first
            // step of the third round. Without steps the count is 0, and the modulo is not
            // reached.
            Action& step = *steps_[index_ % steps_.size()];
            // A step starts only when its turn comes, so that a "to" action reads the values which
            // the steps before it have left.
            if (!step.getTarget()) step.start(getTarget());

            const double length = step.getDuration();
            const bool due = time + kTimeTolerance >= stepStart_ + length || length == 0;
            // A last step that takes time is not finished in this loop but ends with stop, so that
            // an easing can carry it past its end and back.
            const bool mayOvershoot = index_ + 1 == stepCount_ && length > 0;
            // With steps of 0.3 and 0.5 seconds, progress 0.5 is 0.4 seconds: the first step is
            // finished and the second gets 0.1 / 0.5 = 0.2. Progress 1 runs through all that is
            // left, so rounding cannot lose a closing callback.
            if (progress != 1 && (!due || mayOvershoot)) {
                const double stepProgress = (time - stepStart_) / length;
                // An easing may dip below 0. The first step follows it, but a later one is held at
                // its start, because the step before it is already finished.
                step.update(static_cast<float>(index_ == 0 ? stepProgress : std::max(stepProgress, 0.0)));
                return;
            }
            if (mayOvershoot) {
                // It stays current: an easing may pass through 1 on its way.
                step.update(1);
                return;
            }
            finish(step);
            stepStart_ += length;
        }
    }

    void stop() override {
        for (Action* step : steps_) stopIfRunning(step);
        Action::stop();
    }

private:
    Vector<Action> steps_;
    std::size_t stepCount_;
    double length_ = 0;
    std::size_t index_ = 0;
    double stepStart_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(Vector<Action> parts) : parts_(std::move(parts)) {
        for (const Action* part : parts_) setDuration(std::max(getDuration(), part->getDuration()));
    }

    void start(Node* target) override {
        Action::start(target);
        for (Action* part : parts_) part->start(target);
    }

    void update(float progress) override {
        const float time = progress * getDuration();
        for (Action* part : parts_) {
            // A shorter part that has finished has no target any more and keeps its end state.
            if (!part->getTarget()) continue;
            const float length = part->getDuration();
            // The longest parts take the progress as it is, overshoot included, and end with the
            // group's stop. Shorter ones get their own share: in a group of 2 seconds, a part of
            // 0.5 has progress 0.8 when the group has 0.2, and is finished at 0.25.
            if (length == getDuration()) {
                part->update(progress);
            } else if (length == 0 || time + kTimeTolerance >= length) {
                finish(*part);
            } else {
                part->update(time / length);
            }
        }
    }

    void stop() override {
        for (Action* part : parts_) stopIfRunning(part);
        Action::stop();
    }

private:
    Vector<Action> parts_;
};

class Eased : public Action {
public:
    Eased(Action* inner, Easing easing, float parameter)
        : Action(inner->getDuration()), inner_(inner), easing_(easing), parameter_(parameter) {}

    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }
    // The eased value may lie outside 0 to 1, so the inner action has to cope with that.
    void update(float progress) override { inner_->update(applyEasing(easing_, progress, parameter_)); }
    void stop() override {
        inner_->stop();
        Action::stop();
    }

private:
    RefPtr<Action> inner_;
    Easing easing_;
    float parameter_;
};

/// An optional lead-in, and then a body over and over.
class Endless : public Action {
public:
    Endless(Action* lead, Action* body) : Action(std::numeric_limits<float>::infinity()), lead_(lead), body_(body) {}

    Action* getLead() const { return lead_; }
    Action* getBody() const { return body_; }

    void start(Node* target) override {
        Action::start(target);
        current_ = lead_ ? lead_ : body_;
        current_->start(target);
    }

    bool advance(float dt) override {
        elapsed_ += dt;
        while (elapsed_ + kTimeTolerance >= current_->getDuration()) {
            // Time left over goes into the next round, so the loop does not drift: with a body of
            // 0.5 seconds, 0.7 leaves 0.2. The tolerance can end a round a little early, and the
            // max keeps the rest from going negative.
            elapsed_ = std::max(0.0, elapsed_ - current_->getDuration());
            finish(*current_);
            // From here on the body repeats; the lead runs once for each start.
            current_ = body_;
            current_->start(getTarget());
            // A body that takes no time runs once in each step.
            if (current_->getDuration() <= kTimeTolerance) return false;
        }
        current_->update(static_cast<float>(elapsed_ / current_->getDuration()));
        return false;
    }

    // Progress means nothing against an infinite duration. The action moves only through advance,
    // so it has to run directly on a node.
    void update(float) override {}

    void stop() override {
        stopIfRunning(current_);
        Action::stop();
    }

private:
    RefPtr<Action> lead_;
    RefPtr<Action> body_;
    Action* current_ = nullptr;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps) {
    // An endless last step absorbs the steps before it as its lead, which keeps the result endless
    // on the outside. For a move followed by repeatForever, the tail has no lead of its own, so a
    // null takes its place in the list and is dropped by the inner call.
    if (const auto* tail = steps.empty() ? nullptr : dynamic_cast<Endless*>(steps.back())) {
        std::vector<Action*> lead = steps;
        lead.back() = tail->getLead();
        return make<Endless>(sequence(lead), tail->getBody());
    }
    return make<Sequence>(withoutNulls(steps), 1);
}

Action* spawn(const std::vector<Action*>& parts) {
    return make<Spawn>(withoutNulls(parts));
}

Action* repeat(Action* action, int times) {
    // A repeat is a sequence of one step. With a null action, or with times of 0 or less, it has
    // nothing to do and ends at once.
    return make<Sequence>(withoutNulls({action}), times);
}

Action* repeatForever(Action* action) {
    // Null is passed on, so a sequence or spawn that gets it simply skips it.
    return action ? make<Endless>(nullptr, action) : nullptr;
}

Action* ease(Easing easing, Action* action, float parameter) {
    return action ? make<Eased>(action, easing, parameter) : nullptr;
}

} // namespace engine::actions
