#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/host/ShellDialog.h"

struct Installation;

/// The shell's side of the Java half, in a VM of this process. A process gets one VM: there is no second start.
class JavaHalf {
public:
    struct Options {
        /// The program that links are handed to; with none they are only logged.
        std::string linkOpener;
        /// Has the VM check every JNI call.
        bool checkJni = false;
    };

    /// How the VM runs, apart from what it loads and is told.
    static std::vector<std::string> runtimeOptions();

    /// Starts the VM and has it load the game's library. Throws when that fails.
    JavaHalf(const Installation& installation, const Options& options, DialogPresenter& presenter);

    void surfaceCreated(int width, int height);
    /// Hands the game what the store, the videos and the dialogs have answered. Call it between frames.
    void deliverAnswers();
    /// Ends the dialog that the presenter was last asked to show.
    void answerDialog(DialogAnswer answer);
    void setVideosSupplied(bool supplied);

private:
    struct VmStopper {
        void operator()(JavaVM* vm) const;
    };

    std::unique_ptr<JavaVM, VmStopper> vm_;
};
