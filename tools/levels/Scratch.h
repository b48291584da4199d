#pragma once

#include <stdexcept>
#include <string>

/// What a run leaves in the temporary folder and in the process table is let go before it ends, also when a signal
/// ends it: while anything is held, SIGINT, SIGTERM and SIGHUP only mark the run, the code that holds it stops at its
/// next `throwIfInterrupted`, and once the last of it is let go the run ends by that signal as it would have at once.
namespace scratch {

/// Thrown where a held signal is noticed, so that unwinding lets go of everything.
struct Interrupted : std::runtime_error {
    Interrupted() : std::runtime_error("interrupted") {}
};

/// The run's own handlers, which the workers do not inherit: ^C from a terminal ends them at once.
void catchSignals();
/// Readable once a signal has marked the run, so that a poll wakes for it.
int signalFd();
void throwIfInterrupted();

/// While one lives, a signal marks the run instead of ending it.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

/// A folder of the run's in the temporary folder, removed with everything in it when this ends.
class Folder {
public:
    /// `name` follows "tarnwick-levels-" and the run's pid; anything left there by an earlier run of that pid goes.
    explicit Folder(const std::string& name = "");
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& path() const { return path_; }

private:
    Hold hold_;
    std::string path_;
};

} // namespace scratch
