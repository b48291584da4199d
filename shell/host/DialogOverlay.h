#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "shell/host/ShellDialog.h"

/// Draws a dialog of the Java half over the game, and takes every touch. It is made of shapes and system fonts alone,
/// and looks like a part of the system rather than of the game.
class DialogOverlay : public engine::Layer {
public:
    using Listener = std::function<void(DialogAnswer answer)>;

    DialogOverlay(ShellDialog dialog, Listener listener);

    /// What the back key does: it declines, unless this is the waiting screen.
    void cancel();

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    /// Null when the dialog has no buttons.
    engine::Node* createButtons();
    engine::Node* createVideo();

    ShellDialog dialog_;
    Listener listener_;
};
