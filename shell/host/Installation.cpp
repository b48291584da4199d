#include "shell/host/Installation.h"

#include <filesystem>
#include <stdexcept>

Installation Installation::find() {
    const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto require = [&root](const char* name) {
        std::string path = root / name;
        if (std::filesystem::exists(path)) return path;
        throw std::runtime_error(path + " is missing. Build the game with ./run.sh, or install it again.");
    };
    // A build that was cut short leaves the package's folder without the pictures or without the levels.
    require("share/tarnwick/package/Icon.png");
    require("share/tarnwick/package/EncryConfig/GameCfg.bin");
    return {require("lib/libtarnwick.so"), require("share/tarnwick/shell.jar"), require("share/tarnwick/package")};
}
