#pragma once

namespace korvane {

/// Leaderboards. This platform has no such service, so nobody is ever signed in and nothing is reported.
class KRGameCenter {
public:
    static bool isAvailable() { return true; }
    static bool isAuthenticating() { return false; }
    static bool isUserCancelled() { return false; }
    static bool isAuthenticated() { return false; }

    static void authenticateLocalUser() {}
    static void reportScore(int /*score*/, const char* /*leaderboard*/) {}
    static void showLeaderboard() {}
    static void showNotificationBanner(const char* /*title*/, const char* /*message*/) {}
    static void didReportScore(int /*score*/, const char* /*leaderboard*/) {}
    static void didReportScoreFailed(const char* /*leaderboard*/, const char* /*message*/) {}
};

} // namespace korvane
