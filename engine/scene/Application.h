#pragma once

namespace engine {

/// What a game does at the turning points of the process. There is one, made by the native init and never deleted.
class Application {
public:
    /// Null before the native init.
    static Application* current();

    Application();
    virtual ~Application();

    /// Sets up the view and runs the first scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
