#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "engine/render/Window.h"
#include "shell/host/FrameSize.h"
#include "shell/host/Host.h"

/// The real game without a display or sound, on a simulated clock. Commands move it on and play the finger.
/// Places are pixels of the frame, from its top left corner. What goes wrong is thrown as a ScriptError.
class Driver {
public:
    static constexpr int kStepsPerSecond = 60;
    /// Whether a wall clock lies between 1970 and the end of 9999, where every date of the game and of the Java half
    /// can be spelled.
    static bool isOnCalendar(double seconds) {
        constexpr double kLastSecond = 253402300799;
        return seconds >= 0 && seconds <= kLastSecond;
    }

    struct Options {
        std::string dataFolder;
        engine::Size size = kDefaultFrameSize;
        long seed = 1;
        /// Noon of 2025-06-02, UTC.
        double now = 1748865600;
        bool draws = true;
        bool checkJni = false;
    };

    /// Launches the game.
    explicit Driver(const Options& options);
    ~Driver();

    /// Has the run stop at its next step or line, and close the app as at the end of a script, failing with the name
    /// of the signal. Safe in a signal handler.
    static void requestStop(int signal) { stopSignal_ = signal; }
    /// The signal that stopped the run; 0 when none did.
    static int stopSignal() { return stopSignal_; }

    /// Runs every line, and then closes the app as closing the window does. Something that the game wanted and the
    /// package lacks fails the run only at the end, so that one run logs all of it and still takes its screenshots.
    /// An exception of the Java half fails it at the line that set it off, since what Java was asked to do is undone.
    void runScript(std::istream& script, const std::string& name);

    /// One sixtieth of a second. In the background only the clock moves.
    void step();
    void wait(double seconds);
    /// Steps until the condition holds; false when the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Moves the wall clock, but not the game. Throws where the clock would leave the years 1970 to 9999.
    void moveClock(double seconds);

    /// Each takes one step.
    void down(engine::Point pixel);
    void move(engine::Point pixel);
    void up(engine::Point pixel);
    void back();
    /// Takes two.
    void tap(engine::Point pixel);

    void saveScreenshot(const std::string& path);
    /// Replaces the GL context with a new one, as a phone may while the app is in the background.
    void loseContext();

    Host& host() { return host_; }
    long seed() const { return options_.seed; }

private:
    struct Line {
        int number;
        std::string text;
    };

    /// Runs a part of a line under its place in the script, which a ScriptError then names.
    void at(const std::string& name, const Line& line, const std::function<void()>& run);
    void runLines(std::istream& script, const std::string& name);
    void close();
    void requireUnstopped() const;
    void openWindow();
    void requireInput() const;
    void requireJavaUnfaulted() const;

    static inline volatile std::sig_atomic_t stopSignal_ = 0;
    Options options_;
    std::unique_ptr<engine::Window> window_;
    Host host_;
    double clockStart_;
    std::uint64_t steps_ = 0;
    std::string place_ = "at launch";
    /// The first lack, and where it showed.
    std::string missing_;
    /// The first exception that the Java half threw into the game since the run began.
    std::string javaFault_;
};
