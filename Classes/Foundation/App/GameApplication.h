#pragma once

#include "engine/scene/Application.h"

/// Posted, without an object, when the app goes to the background or is closed, before it saves.
inline constexpr const char* kNotificationApplicationDidEnterBackground = "ApplicationDidEnterBackground";
/// Posted, without an object, when the app has come back from the background.
inline constexpr const char* kNotificationApplicationWillEnterForeground = "ApplicationWillEnterForeground";

/// The game as the engine knows it: it sets up the screen and shows the splash, saves on going to the background, and
/// picks up again on return.
class GameApplication : public engine::Application {
public:
    /// Gives the view the design size of the fitted resolution, and searches that resolution's folders.
    static void fitResolution();

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    void scheduleLocalNotifications();

    // Development switches: with either, the game starts on TestLayer.
    bool m_bTestResolution = false;
    bool m_bTestLanguage = false;
};
