#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A folder of the temporary folder for one run of a program, such as the bench or a test program, that is removed
/// once the program and every program that it starts have ended, however they end: a crash, a signal and even SIGKILL
/// leave nothing behind. A small process of its own waits for that, on a pipe that only this process and those that
/// it starts hold open, and then removes the folder. Make it early, before the program has threads.
inline std::filesystem::path makeRunFolder(const std::string& prefix) {
    std::string path = std::filesystem::temp_directory_path() / (prefix + "XXXXXX");
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("cannot make a folder in the temporary folder: " + std::string(std::strerror(errno)));
    }
    int ends[2];
    const pid_t remover = pipe(ends) == 0 ? fork() : -1;
    if (remover < 0) {
        std::filesystem::remove(path);
        throw std::runtime_error("cannot watch over the folder " + path + ": " + std::strerror(errno));
    }
    if (remover == 0) {
        close(ends[1]);
        // A terminal's Ctrl+C reaches the whole group, this process too, which has its work still to do.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, SIG_IGN);
        char byte = 0;
        while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
        }
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        _exit(0);
    }
    // The end that is kept open is inherited on purpose, so that a program that this one starts keeps the folder too.
    close(ends[0]);
    return path;
}
