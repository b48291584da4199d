#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"

namespace {

std::string describeCommands() {
    std::string text =
        "Commands, one a line. X and Y are pixels of the frame from its top left corner. SECONDS of game\n"
        "time are a week at most, and the wall clock stays within the years 1970 to 9999. FRAME is a sprite\n"
        "frame, a text or a class, and may hold * and ?. Double quotes join words, and # starts a comment.\n";
    for (const auto& [name, command] : CommandTable::all()) {
        if (command.isFlag()) continue;
        text += engine::format("  %-28s%s\n", (name + " " + command.parameters).c_str(), command.help);
    }
    return text;
}

/// The same options give the same run, wherever the machine stands and whatever it speaks.
void pinEnvironment(const std::string& language) {
    setenv("TZ", "UTC", 1);
    unsetenv("LC_ALL");
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_MESSAGES", language.c_str(), 1);
}

/// SIGINT and SIGTERM stop the run at its next step and close the app. Installed before the window opens, since SDL
/// then leaves it in place, where it would install its own, which makes of them a quit event that nothing reads.
/// Without SA_RESTART, so that a wait for the next line of standard input ends too.
void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int signal) { Driver::requestStop(signal); };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

/// Ends as the signal would have ended the process, which tells the shell that started it.
[[noreturn]] void endBySignal(int signal) {
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plays Tarnwick from a script, without a display or sound, as fast as it can.");
    Driver::Options options;
    std::string size = "768x1280";
    std::string language = "en";
    std::string scriptPath;
    app.add_option("--data", options.dataFolder, "Folder of the save")->type_name("DIR")->required();
    app.add_option("--size", size, "Size of the frame")->type_name("WxH")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of all that is random")->capture_default_str();
    app.add_option("--now", options.now, "The clock at the start, from 1970 to 9999; the time zone is UTC")
        ->type_name("UNIX_SECONDS");
    app.add_option("--language", language, "The system's language: en zh zh_TW ru es ar pt fr it")
        ->capture_default_str();
    app.add_flag("!--no-draw", options.draws, "Run without GL");
    app.add_flag("--check-jni", options.checkJni, "Have the Java VM check every JNI call");
    for (const auto& [name, command] : CommandTable::all()) {
        if (command.isFlag()) app.add_flag(name)->description(command.help);
    }
    app.add_option("SCRIPT", scriptPath, "A file of commands, or - for standard input")->required();
    app.footer(describeCommands());
    CLI11_PARSE(app, argc, argv);

    if (!Driver::isOnCalendar(options.now)) throw ScriptError("--now lies outside the years 1970 to 9999");
    // A folder opens as a file, and reads as one without lines.
    if (std::filesystem::is_directory(scriptPath == "-" ? "/dev/stdin" : scriptPath)) {
        throw ScriptError("Cannot read " + scriptPath + ": it is a folder");
    }
    std::ifstream file(scriptPath);
    if (scriptPath != "-" && !file) throw ScriptError("Cannot read " + scriptPath);
    options.size = parseFrameSize(size);
    pinEnvironment(language);

    stopOnSignals();
    Driver driver(options);
    for (const auto& [name, command] : CommandTable::all()) {
        if (command.isFlag() && app.count(name) > 0) CommandTable::run(driver, name);
    }
    driver.runScript(scriptPath == "-" ? std::cin : file, scriptPath);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::log("tarnwick-drive: %s", error.what());
    if (const int signal = Driver::stopSignal()) endBySignal(signal);
    return EXIT_FAILURE;
}
