#pragma once

#include <map>
#include <optional>

#include "engine/core/Geometry.h"
#include "shell/host/DataFolder.h"
#include "shell/host/Installation.h"
#include "shell/host/JavaHalf.h"

/// The app around the game, as the window and the driver both need it: its files, its Java half and its life cycle.
/// The program supplies the drawing surface, the input and the passing of time. There is one in a process.
class Host : private DialogPresenter {
public:
    /// Throws a message of one line that says what to do.
    Host(const std::string& dataFolder, const JavaHalf::Options& javaOptions);
    /// Closes the app without saving.
    ~Host();

    /// Launches the game on a frame of this size; later calls have it reload its graphics.
    void surfaceCreated(engine::Size frame);
    /// Call it before the steps of each frame.
    void beginFrame();
    /// Goes to the shell's own dialog when there is one.
    void backKey();

    /// Saves for the last time, with what a level that has been decided would record if it were watched to its end.
    void close();
    /// Both do nothing when the app is there already. Going to the background saves.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// Has dialogs of a kind answered at once and unseen; nothing leaves them to the player again.
    void setAutomaticAnswer(DialogKind kind, std::optional<DialogAnswer> answer) { automaticAnswers_[kind] = answer; }
    void setVideosSupplied(bool supplied) { java_.setVideosSupplied(supplied); }

private:
    void showDialog(const ShellDialog& dialog) override;
    void closeDialog() override;

    Installation installation_ = Installation::find();
    DataFolder dataFolder_;
    JavaHalf java_;
    std::map<DialogKind, std::optional<DialogAnswer>> automaticAnswers_;
    /// Handed to the Java half before the next frame, never from inside a call of its own or a touch.
    std::optional<DialogAnswer> answer_;
    bool inBackground_ = false;
};
