// Launching the game and playing it for long, each in a process of its own that tarnwick-bench starts from itself,
// against a bare process: the same window with its GL context current, a Java VM started as the shell starts it, and
// one cleared frame shown. Peak memory is the VmHWM that each process reads of itself before it ends.
//
// launch: from starting the process to a map that takes touches, less the splash's pause and fade, which the game
// waits through. "over_bare" should stay below 3 and "peak_over_bare" below 2.5.
// memory/levels: the bot plays levels 1 to 100 in one process, as the game is played, drawing every 8th step and the
// results after each level. "peak_over_bare" should stay below 2.5. The peak rises a step where levels bring art that
// none before had, and is otherwise flat: "grown_MB", from level 50 to 100, should stay within a few.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <jni.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MainMenu/MainMenuLayer.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timed.h"
#include "shell/desktop/DesktopShell.h"
#include "shell/host/FrameSize.h"
#include "shell/host/JavaHalf.h"
#include "tools/bench/Failure.h"
#include "tools/bench/Game.h"
#include "tools/bench/Launch.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The splash's pause before it loads, and its fade to the map.
constexpr double kSplashWaitSeconds = 0.1 + 0.5;
/// A launch that has not reached the map by then has gone somewhere else.
constexpr int kGiveUpSteps = 60 * Game::kStepsPerSecond;
constexpr int kLevels = 100;
constexpr int kDrawEvery = 8;
constexpr int kResultSeconds = 4;
constexpr int kLaunchRounds = 5;

double clockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Memory {
    double peakMB = 0;
    double residentMB = 0;
};

Memory ownMemory() {
    std::ifstream status("/proc/self/status");
    Memory memory;
    for (std::string line; std::getline(status, line);) {
        const auto megabytes = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("VmHWM:")) memory.peakMB = megabytes();
        if (line.starts_with("VmRSS:")) memory.residentMB = megabytes();
    }
    return memory;
}

/// What a child tells its parent: lines of a name and a number.
class Report {
public:
    explicit Report(const std::string& path) : out_(path) {}
    void put(const std::string& name, double value) { out_ << name << ' ' << std::setprecision(12) << value << '\n'; }

private:
    std::ofstream out_;
};

bool showsPlayableMap() {
    const Director& director = Director::shared();
    Scene* scene = director.getRunningScene();
    return scene && !director.isChangingScene() && !director.getOverlay() && findNode<MainMenuLayer>(*scene);
}

/// The options with which the shell starts its VM, less the class path of the Java half.
JavaVM* startBareVm() {
    std::vector<std::string> arguments = JavaHalf::runtimeOptions();
    std::vector<JavaVMOption> options;
    options.reserve(arguments.size());
    for (std::string& argument : arguments) options.push_back({argument.data()});
    JavaVMInitArgs request{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &request) != JNI_OK) throw std::runtime_error("cannot start Java");
    return vm;
}

void launchBare(Report& report) {
    std::string error;
    const auto window = Window::open({.title = "Tarnwick", .size = kDefaultFrameSize}, &error);
    if (!window) throw std::runtime_error(error);
    JavaVM* vm = startBareVm();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->swap();
    report.put("ready", clockSeconds());
    report.put("peak_MB", ownMemory().peakMB);
    vm->DestroyJavaVM();
}

/// The game as the player starts it, on a save that leads to the map. It closes, as the player closes it, once the map
/// takes touches.
void launchGame(Report& report, const std::string& dataFolder) {
    DesktopShell shell({.dataFolder = dataFolder, .size = kDefaultFrameSize});
    std::optional<double> ready;
    int steps = 0;
    const RefPtr<Timed> watch = makeOwned<Timed>();
    watch->schedule("playable", 0, [&](float) {
        if (ready || ++steps > kGiveUpSteps) return;
        if (showsPlayableMap()) {
            ready = clockSeconds();
        } else if (steps < kGiveUpSteps) {
            return;
        }
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    shell.run();
    if (!ready) throw std::runtime_error("the game did not reach a map that takes touches");
    report.put("ready", *ready);
    report.put("peak_MB", ownMemory().peakMB);
}

void playLevels(Report& report, const std::string& dataFolder, int count) {
    Game game(dataFolder);
    int won = 0;
    int stuck = 0;
    for (int level = 1; level <= count; ++level) {
        const auto played = game.play(level, {.skill = {.aimError = 0}}, kDrawEvery);
        if (!played) throw std::runtime_error(format("level %d shows no board", level));
        // The next level is entered from wherever the bot gave up.
        if (played->result.outcome == bot::Outcome::Stuck) {
            log("tarnwick-bench: level %d: %s", level, played->result.fault.c_str());
            ++stuck;
        }
        won += played->result.outcome == bot::Outcome::Won;
        for (int step = 1; step <= kResultSeconds * Game::kStepsPerSecond; ++step)
            step % kDrawEvery == 0 ? game.frame() : game.step();
        const Memory memory = ownMemory();
        report.put(format("peak_MB_%d", level), memory.peakMB);
        report.put(format("resident_MB_%d", level), memory.residentMB);
        report.put(format("objects_%d", level), static_cast<double>(Object::liveCount()));
        report.put(format("texture_MB_%d", level), static_cast<double>(Texture::totalBytes()) / (1 << 20));
    }
    report.put("won", won);
    report.put("stuck", stuck);
    game.save();
}

using Values = std::map<std::string, double>;

/// Runs tarnwick-bench as a child of the given kind and reads its report. "launch_seconds" is from starting it to
/// the moment that it reported ready.
Values runChildProcess(const std::vector<std::string>& arguments) {
    static int children = 0;
    const fs::path reportFile =
        fs::temp_directory_path() / format("tarnwick-bench-report-%d-%d", static_cast<int>(getpid()), ++children);
    const std::string program = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> words = {program, kChildCommand, reportFile};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // What the game writes to its standard output is not the benchmark's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = clockSeconds();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fs::remove(reportFile);
        throw std::runtime_error("the child " + arguments.front() + " failed");
    }

    Values values;
    std::ifstream in(reportFile);
    for (std::string name; in >> name;) in >> values[name];
    fs::remove(reportFile);
    if (values.contains("ready")) values["launch_seconds"] = values["ready"] - start;
    return values;
}

/// A folder that goes with the object that names it, also when the program ends, as static objects end.
class TemporaryFolder {
public:
    explicit TemporaryFolder(fs::path path) : path_(std::move(path)) {}
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// A save of a player who has won level 1, whom the game leads to the map. Made once, in a child.
const fs::path& savedPlayer() {
    static const TemporaryFolder folder(fs::temp_directory_path() /
                                        format("tarnwick-bench-player-%d", static_cast<int>(getpid())));
    static bool made = false;
    if (!made) {
        runChildProcess({"levels", folder.path(), "1"});
        made = true;
    }
    return folder.path();
}

void launch(benchmark::State& state) try {
    const fs::path& player = savedPlayer();
    Values sum;
    for (auto _ : state) {
        const Values bare = runChildProcess({"bare"});
        const Values game = runChildProcess({"game", player});
        const double gameSeconds = game.at("launch_seconds") - kSplashWaitSeconds;
        state.SetIterationTime(gameSeconds);
        sum["bare"] += bare.at("launch_seconds");
        sum["game"] += gameSeconds;
        sum["bare_peak"] += bare.at("peak_MB");
        sum["game_peak"] += game.at("peak_MB");
    }
    const auto average = [&](const char* name) { return sum[name] / static_cast<double>(state.iterations()); };
    state.counters["bare_ms"] = 1000 * average("bare");
    state.counters["game_ms"] = 1000 * average("game");
    state.counters["over_bare"] = sum["game"] / sum["bare"];
    state.counters["bare_peak_MB"] = average("bare_peak");
    state.counters["game_peak_MB"] = average("game_peak");
    state.counters["peak_over_bare"] = sum["game_peak"] / sum["bare_peak"];
} catch (const std::exception& error) {
    failBenchmark(state, error.what());
}

void playManyLevels(benchmark::State& state) try {
    const TemporaryFolder save(fs::temp_directory_path() /
                               format("tarnwick-bench-levels-%d", static_cast<int>(getpid())));
    const fs::path& folder = save.path();
    for (auto _ : state) {
        const Values bare = runChildProcess({"bare"});
        const double start = clockSeconds();
        const Values game = runChildProcess({"levels", folder, std::to_string(kLevels)});
        state.SetIterationTime(clockSeconds() - start);
        const double peak = game.at(format("peak_MB_%d", kLevels));
        state.counters["bare_peak_MB"] = bare.at("peak_MB");
        state.counters["peak_MB_10"] = game.at("peak_MB_10");
        state.counters["peak_MB_50"] = game.at("peak_MB_50");
        state.counters["peak_MB"] = peak;
        state.counters["grown_MB"] = peak - game.at("peak_MB_50");
        state.counters["resident_MB_10"] = game.at("resident_MB_10");
        state.counters["resident_MB"] = game.at(format("resident_MB_%d", kLevels));
        // What the game itself holds, which tells a leak from the sheets and sounds that later levels add.
        state.counters["objects_10"] = game.at("objects_10");
        state.counters["objects"] = game.at(format("objects_%d", kLevels));
        state.counters["texture_MB_10"] = game.at("texture_MB_10");
        state.counters["texture_MB"] = game.at(format("texture_MB_%d", kLevels));
        state.counters["peak_over_bare"] = peak / bare.at("peak_MB");
        state.counters["won"] = game.at("won");
        state.counters["stuck"] = game.at("stuck");
    }
} catch (const std::exception& error) {
    failBenchmark(state, error.what());
}

BENCHMARK(launch)->Iterations(kLaunchRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(playManyLevels)->Name("memory/levels")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int runChild(std::span<char*> arguments) try {
    // A child works in the folder of the run that started it, which goes when that run ends, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (arguments.size() < 2) throw std::runtime_error("usage: --child REPORT bare|game DIR|levels DIR COUNT");
    Report report(arguments[0]);
    const std::string kind = arguments[1];
    if (kind == "bare") {
        launchBare(report);
    } else if (kind == "game" && arguments.size() == 3) {
        launchGame(report, arguments[2]);
    } else if (kind == "levels" && arguments.size() == 4) {
        playLevels(report, arguments[2], std::stoi(arguments[3]));
    } else {
        throw std::runtime_error("unknown child: " + kind);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    log("tarnwick-bench: %s", error.what());
    return EXIT_FAILURE;
}
