/*
 * Turns ending signals into a mark while a Hold lives, so that temporary folders are removed
 * before the process dies. The handler stores the signal in `pending` and writes a byte to a pipe;
 * code that polls the pipe or calls `throwIfInterrupted` can then unwind, and the last Hold to go
 * raises the signal again. `catchSignals` has to run first, since it makes the pipe and installs
 * the handler.
 */
#include "tools/levels/Scratch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace scratch {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> held{0};
volatile std::sig_atomic_t pending = 0;
int wake[2] = {-1, -1};

// Inside the handler the signal is blocked, so there the raise takes effect once the handler
// returns.
void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void onSignal(int signal) {
    if (held.load() == 0) return endBy(signal);
    pending = signal;
    const int saved = errno;
    const char byte = 0;
    // A full pipe has woken the poll already.
    [[maybe_unused]] const ssize_t written = write(wake[1], &byte, 1);
    errno = saved;
}

} // namespace

void catchSignals() {
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kSignals) {
        // A signal that the run was started to ignore, as under nohup, stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

int signalFd() {
    return wake[0];
}

void throwIfInterrupted() {
    if (pending != 0) throw Interrupted();
}

Hold::Hold() {
    ++held;
}

Hold::~Hold() {
    if (--held == 0 && pending != 0) endBy(pending);
}

Folder::Folder(const std::string& name)
    : path_((fs::temp_directory_path() / engine::format("tarnwick-levels-%d%s", static_cast<int>(getpid()),
                                                        name.empty() ? "" : ("-" + name).c_str()))
                .string()) {
    fs::remove_all(path_);
    fs::create_directories(path_);
}

// This body runs before `hold_` is destroyed, so the removal comes before a pending signal can end
// the process.
Folder::~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace scratch
