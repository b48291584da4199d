/*
 * Advances the game in fixed steps and carries out changes of scene. advance() turns real time
 * into calls of step(), which runs posted tasks and the scheduler before it touches the scenes. A
 * change moves a scene from nextScene_ to scene_ while the old one waits in leavingScene_ until
 * the fade ends; draw() reads the same fields to pick the scene and the darkness.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Action.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

constexpr int kMaxCatchUpSteps = 4;

/// Empties the slot and takes its node off stage for good.
template <class T>
void retire(RefPtr<T>& slot) {
    // The slot is emptied before the callbacks run, so they already find the node gone from the
    // director. The local reference keeps the node alive until both are done.
    const RefPtr<T> node = std::move(slot);
    if (!node) return;
    node->onExit();
    node->cleanup();
}

} // namespace

Director& Director::shared() {
    static auto* director = new Director;
    return *director;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    // A later call replaces a scene that is still waiting. During a fade the new request waits
    // until that fade has ended.
    nextScene_ = scene;
    nextFadeSeconds_ = fadeSeconds;
}

Scene* Director::getShownScene() const {
    return leavingScene_ && fadeElapsed_ < fadeSeconds_ / 2 ? leavingScene_ : scene_;
}

void Director::setOverlay(Node* overlay) {
    // Held before the old overlay goes, so that passing the current overlay again does not destroy
    // it.
    const RefPtr<Node> next = overlay;
    retire(overlay_);
    overlay_ = next;
    if (!next) return;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

int Director::advance(double realSeconds) {
    if (stopped_) return 0;
    // After a stall of one second at 60 steps a second, four steps are owed, not sixty; the rest
    // of the time is dropped.
    owedSeconds_ = std::min(owedSeconds_ + realSeconds, kMaxCatchUpSteps * double{stepInterval_});

    // A step may run a little early: on a 60 Hz display, jitter must not give frames of no step and of two.
    int steps = 0;
    // The debt may fall below zero: a frame worth 0.8 steps runs one and leaves -0.2, and a next
    // frame of 1.2 again runs exactly one. The flags are checked each time because a step can set
    // them.
    for (; owedSeconds_ > 0.75 * stepInterval_ && !stopped_ && !ended_; ++steps) {
        owedSeconds_ -= stepInterval_;
        step();
    }
    return steps;
}

void Director::stopFrameLoop() {
    stopped_ = true;
    owedSeconds_ = 0;
    InputDispatcher::shared().touchCancelled();
}

void Director::step() {
    runPostedTasks();
    Scheduler::shared().step(stepInterval_);

    if (leavingScene_) {
        fadeElapsed_ += stepInterval_;
        // The tolerance absorbs rounding in the summed intervals, which could otherwise cost the
        // fade one more step.
        if (fadeElapsed_ + kTimeTolerance >= fadeSeconds_) finishSceneChange();
    } else if (nextScene_) {
        beginSceneChange();
    }
    ++stepCount_;
    // Drained last, so autoreleased objects live through the step that made them.
    Object::drainPool();
}

void Director::beginSceneChange() {
    InputDispatcher::shared().setEnabled(false);
    leavingScene_ = std::exchange(scene_, std::move(nextScene_));
    // The first scene has nothing to fade from, so it appears at once whatever was asked.
    fadeSeconds_ = leavingScene_ ? nextFadeSeconds_ : 0;
    fadeElapsed_ = 0;

    if (leavingScene_) leavingScene_->onExitTransitionDidStart();
    // Without a fade the old scene leaves before the new one enters. With one, both are on stage
    // until finishSceneChange().
    if (fadeSeconds_ <= 0) retire(leavingScene_);
    scene_->onEnter();
    if (fadeSeconds_ <= 0) finishSceneChange();
}

void Director::finishSceneChange() {
    retire(leavingScene_);
    InputDispatcher::shared().setEnabled(true);
    scene_->onEnterTransitionDidFinish();
}

void Director::draw() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(View::shared().getViewport(), winSize());
    if (Scene* scene = getShownScene()) scene->visit(renderer, {});
    if (leavingScene_) {
        // Rises from 0 to 1 at the middle of the fade and falls again: a quarter of the way
        // through it is 1 - |0.5 - 1| = 0.5. The scene shown switches at full black.
        const float darkness = 1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1);
        renderer.drawRect({}, winSize(), {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
    }
    if (overlay_) overlay_->visit(renderer, {});
    renderer.endFrame();
}

void Director::clearStage() {
    retire(overlay_);
    retire(leavingScene_);
    retire(scene_);
    nextScene_.reset();
    // A fade that was cut short would otherwise leave input disabled.
    InputDispatcher::shared().setEnabled(true);
    Object::drainPool();
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> due;
    {
        // The lock covers just the swap, so a task may itself call post() without a deadlock. What
        // it posts runs in the next step.
        const std::lock_guard lock(tasksMutex_);
        due.swap(tasks_);
    }
    for (const auto& task : due) task();
}

} // namespace engine
