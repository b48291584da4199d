#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Holds the scene on stage and moves the game on, one fixed step at a time. The shell calls advance() and draw();
/// the driver and tests call step() themselves.
class Director {
public:
    static Director& shared();

    /// Takes effect at the end of the step. The new scene enters when the fade through black starts, and hears that
    /// the transition has finished when it ends; the old scene dies then. No input passes meanwhile.
    /// Also sets the first scene. Null is ignored.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// During a fade, the scene that is coming in.
    Scene* getRunningScene() const { return scene_; }
    /// The scene that draw() shows: the old one for the first half of a fade.
    Scene* getShownScene() const;
    /// Whether a change of scene is waiting or under way.
    bool isChangingScene() const { return nextScene_ || leavingScene_; }

    /// A node that is on stage above every scene, for the shell's own dialogs. Null removes it.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_; }

    /// Seconds of one step.
    float getStepInterval() const { return stepInterval_; }
    void setStepInterval(float seconds) { stepInterval_ = seconds; }
    std::uint64_t getStepCount() const { return stepCount_; }

    /// Runs the steps that `realSeconds` make due, but catches up only a few. Returns how many; none while stopped.
    int advance(double realSeconds);
    /// One step: posted tasks, the scheduler, the change of scene, and then the autorelease pool is drained.
    void step();
    /// Needs a GL context.
    void draw();

    /// The frame loop is stopped in the background.
    void stopFrameLoop();
    void startFrameLoop() { stopped_ = false; }
    bool isFrameLoopStopped() const { return stopped_; }

    /// Asks the shell to close the app.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Takes everything off stage and lets it go; the last thing that a shell does.
    void clearStage();

    /// Runs a task on the engine's thread at the start of the next step. Any thread may call it.
    void post(std::function<void()> task);

private:
    void runPostedTasks();
    void beginSceneChange();
    void finishSceneChange();

    RefPtr<Scene> scene_;
    RefPtr<Scene> leavingScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> overlay_;
    float nextFadeSeconds_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;

    float stepInterval_ = 1.0f / 60;
    double owedSeconds_ = 0;
    std::uint64_t stepCount_ = 0;
    bool stopped_ = false;
    bool ended_ = false;

    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace engine
