#include "shell/host/Installation.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "engine/java/Jni.h"

namespace {

/// LD_LIBRARY_PATH may lead the loader to another build's library rather than the one beside the program. The Java
/// half has to load that very file: a second copy would hold a second game, one that the program never steps. The
/// loader names the file as it found it, relative to the working folder when LD_LIBRARY_PATH is, and Java wants it
/// whole.
std::string loadedLibrary(const std::string& besideProgram) {
    Dl_info info{};
    const bool found = dladdr(reinterpret_cast<void*>(&engine::java::setVm), &info) != 0 && info.dli_fname;
    return found ? std::filesystem::absolute(info.dli_fname).string() : besideProgram;
}

} // namespace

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
    return {loadedLibrary(require("lib/libtarnwick.so")), require("share/tarnwick/shell.jar"),
            require("share/tarnwick/package")};
}
