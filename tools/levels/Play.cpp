/*
 * Plays many games at once by running this same program as worker processes. playGames starts them
 * through Workers and writes one game as a line to each; serveGames reads it in the worker, lets
 * play run it with the bot and prints one result line. The describe functions and their read
 * counterparts must agree on the order of the fields. A worker gets its next game only after its
 * last result has arrived, so one has at most one game in hand. Results are stored by the game's
 * index, not in the order in which they come.
 */
#include "tools/levels/Play.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "Board/BubbleLayer.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelCfg.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "tools/bot/Bot.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/levels/Scratch.h"

// POSIX leaves this declaration to the program. It passes the environment on to the workers
// unchanged.
extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives the first visible node of the type, or null. During a scene change it finds nothing, so a
// caller cannot pick up a node of the scene that is going.
template <class T>
T* findOnStage() {
    if (Director::shared().isChangingScene()) return nullptr;
    for (Node* node : stage::visibleNodes()) {
        if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
}

// The file comes last because its path may hold spaces: readGame splits the fields before it at
// blanks and takes the rest of the line whole.
std::string describe(const Game& game) {
    std::ostringstream line;
    line << game.level << ' ' << game.shots << ' ' << game.aimError << ' ' << game.misjudgement << ' ' << game.seed
         << ' ' << game.stopsAtDecision << ' ' << game.file;
    return line.str();
}

Game readGame(const std::string& text) {
    Game game;
    std::istringstream line(text);
    line >> game.level >> game.shots >> game.aimError >> game.misjudgement >> game.seed >> game.stopsAtDecision;
    // Skips the blank after the last number, which would otherwise become part of the path.
    std::getline(line >> std::ws, game.file);
    return game;
}

std::string describe(const GameResult& result) {
    std::string fault = result.fault;
    // A line break inside the fault would end the result early, and the reader would take the rest
    // for another line.
    for (char& c : fault) c = c == '\n' ? ' ' : c;
    return format("result %d %d %d %d %s", result.isWon, result.isStuck, result.shotsNeeded, result.score,
                  fault.c_str());
}

// The text must begin with "result ", which playGames checks before the call. An empty fault
// leaves nothing to read after the score, and the field keeps its empty default.
GameResult readResult(const std::string& text) {
    GameResult result;
    std::istringstream line(text.substr(std::string("result ").size()));
    line >> result.isWon >> result.isStuck >> result.shotsNeeded >> result.score;
    std::getline(line >> std::ws, result.fault);
    return result;
}

// Plays one game from a clean stage. A runtime error on the way becomes a stuck result with its
// text as the fault, so the worker lives on to take the next game.
GameResult play(Driver& driver, const Game& game) {
    GameResult result;
    try {
        CommandTable::run(driver, format("replace-level %d \"%s\"", game.level, game.file.c_str()));
        if (game.shots > 0)
            GameConfig::sharedGameConfig()->getLevelCfgWithLevel(game.level)->setBubbleOrTime(game.shots);
        // The last game's scene would still run for a step while the next one takes its place, and what it has
        // scheduled (flyers, monsters, idle animations) draws from the seeded source: a game would then depend on
        // the one before.
        Director::shared().clearStage();
        // Pinned after the old scene is gone and before the level opens, so that whatever the new
        // scene draws at its start already comes from this seed.
        Random::shared().pinSeed(game.seed);
        CommandTable::run(driver, format("level %d", game.level));
        if (!driver.waitUntil([] { return findOnStage<BubbleLayer>() != nullptr; }, 10)) {
            throw ScriptError("the level did not open");
        }
        // The references keep both nodes alive even if the scene is left, so that `step` can still
        // ask the layer whether it is running.
        const RefPtr<BubbleLayer> layer = findOnStage<BubbleLayer>();
        const RefPtr<GameLayer> scene = findOnStage<GameLayer>();
        // The bot moves the game on only through this. Throwing here is what ends its play once
        // the level has disappeared beneath it.
        const auto step = [&] {
            driver.step();
            if (!layer->isRunning()) throw ScriptError("the level was left");
        };
        const bot::Orders orders{.skill = {.aimError = game.aimError, .misjudgement = game.misjudgement},
                                 .seed = game.seed,
                                 .watchesTheEnd = !game.stopsAtDecision};
        const bot::Result played = bot::Bot(layer->getBoard(), step, orders).play();
        result.isWon = played.outcome == bot::Outcome::Won;
        result.isStuck = played.outcome == bot::Outcome::Stuck;
        result.fault = played.fault;
        result.shotsNeeded = played.shotsNeeded;
        if (scene) result.score = scene->getLevelScene().score;
    } catch (const std::runtime_error& error) {
        result.isStuck = true;
        result.fault = error.what();
    }
    return result;
}

// Plain handles with no cleanup of their own, so that a Worker can be copied into the list;
// Workers closes them.
struct Worker {
    pid_t pid = 0;
    FILE* input = nullptr;
    int output = -1;
    // Output read so far that does not yet make up a whole line.
    std::string pending;
    // An index into the games, which means something only while isBusy is set.
    std::size_t game = 0;
    bool isBusy = false;
};

/// The workers of one round of games, each in a folder of its own. However the round ends, no worker outlives it and
/// no folder stays.
class Workers {
public:
    Workers() = default;
    // A copy would close the same pipes and wait for the same processes a second time.
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() {
        for (Worker& worker : list) {
            // Closing the input is what tells an idle worker to end; the wait below would
            // otherwise last forever after finish().
            if (worker.input) std::fclose(worker.input);
            if (worker.output >= 0) close(worker.output);
            // A worker still in a game would finish it first.
            if (worker.pid > 0 && !isDone_) kill(worker.pid, SIGKILL);
            if (worker.pid > 0) waitpid(worker.pid, nullptr, 0);
        }
    }

    void start(engine::Size frame);
    /// After the last result: each worker ends at the end of its input.
    void finish() { isDone_ = true; }

    std::vector<Worker> list;

private:
    scratch::Hold hold_;
    bool isDone_ = false;
    /// Removed once the workers are gone, and before the hold lets a signal end the run.
    std::vector<std::unique_ptr<scratch::Folder>> folders_;
};

// Only a worker that has fully started joins the list. When a step fails, the pipe ends opened so
// far are closed before the throw, as the destructor does not know them.
void Workers::start(engine::Size frame) {
    folders_.push_back(std::make_unique<scratch::Folder>(std::to_string(folders_.size())));
    const std::string& folder = folders_.back()->path();
    int toChild[2];
    int fromChild[2];
    // Other workers must not inherit this one's ends, or it never sees the end of its input.
    if (pipe2(toChild, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        throw std::runtime_error("cannot make a pipe");
    }
    // The worker is this very program, started with "serve", so both sides share one form of the
    // lines.
    const std::string self = fs::read_symlink("/proc/self/exe").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates on standard input and output do not inherit the close-on-exec flag, so these
    // two ends alone survive into the worker.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const std::string size = format("%dx%d", static_cast<int>(frame.width), static_cast<int>(frame.height));
    const char* arguments[] = {self.c_str(), "serve", "--data", folder.c_str(), "--size", size.c_str(), nullptr};
    Worker worker;
    // posix_spawn returns the error itself, 0 for success, and does not report through errno.
    const int failed =
        posix_spawn(&worker.pid, self.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The worker has its own copies. If this process kept the writing end of the output, it would
    // never see the pipe close when the worker dies.
    close(toChild[0]);
    close(fromChild[1]);
    if (failed != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        throw std::runtime_error("cannot start a worker");
    }
    worker.input = fdopen(toChild[1], "w");
    worker.output = fromChild[0];
    list.push_back(worker);
}

} // namespace

void showProgress(const std::string& what, std::size_t done, std::size_t all) {
    // A line that a log keeps short: it changes once a percent.
    if (done * 100 / all == (done - 1) * 100 / all && done != all) return;
    std::cerr << format("\r%s %zu of %zu games", what.c_str(), done, all) << std::flush;
    if (done == all) std::cerr << "\n";
}

int serveGames(const std::string& dataFolder, engine::Size frame) {
    // A worker goes with the run that started it, however that ends, even mid-game. One whose run ended before this
    // took hold plays what it was given and then sees the end of its input.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Driver driver({.dataFolder = dataFolder, .size = frame, .draws = false});
    // The splash reads the levels.
    driver.waitUntil([] { return GameConfig::sharedGameConfig()->getLevelCfgWithLevel(1) != nullptr; }, 10);
    std::string line;
    while (std::getline(std::cin, line)) {
        const GameResult result = play(driver, readGame(line));
        // std::endl flushes. Into a pipe the output would otherwise stay in the buffer while the
        // other side waits for it.
        std::cout << describe(result) << std::endl;
    }
    return EXIT_SUCCESS;
}

std::vector<GameResult> playGames(const std::vector<Game>& games, int workerCount, engine::Size frame,
                                  const std::function<void(std::size_t, std::size_t)>& progress) {
    std::vector<GameResult> results(games.size());
    Workers workers;
    // No more workers than games, so each gets one at the start. Without games none starts, and
    // the empty list is returned.
    for (int i = 0; i < std::min<int>(workerCount, static_cast<int>(games.size())); ++i) {
        scratch::throwIfInterrupted();
        workers.start(frame);
    }

    std::size_t next = 0;
    std::size_t done = 0;
    const auto hand = [&](Worker& worker) {
        if (next >= games.size()) return;
        worker.game = next++;
        worker.isBusy = true;
        std::fprintf(worker.input, "%s\n", describe(games[worker.game]).c_str());
        // The worker sees the line only once it leaves the buffer.
        std::fflush(worker.input);
    };
    for (Worker& worker : workers.list) hand(worker);

    while (done < games.size()) {
        std::vector<pollfd> waiting;
        waiting.reserve(workers.list.size() + 1);
        for (const Worker& worker : workers.list) waiting.push_back({worker.output, POLLIN, 0});
        // Added last, so that waiting[i] still belongs to workers.list[i] in the loop below.
        waiting.push_back({scratch::signalFd(), POLLIN, 0});
        const int ready = poll(waiting.data(), waiting.size(), -1);
        scratch::throwIfInterrupted();
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw std::runtime_error("cannot wait for the workers");
        for (std::size_t i = 0; i < workers.list.size(); ++i) {
            // A worker that has died shows up as a hang-up, which must be read as well: the read
            // then gives 0 and leads to the error below.
            if (!(waiting[i].revents & (POLLIN | POLLHUP))) continue;
            Worker& worker = workers.list[i];
            char buffer[4096];
            const ssize_t got = read(worker.output, buffer, sizeof buffer);
            if (got <= 0) {
                if (!worker.isBusy) continue;
                throw std::runtime_error(format("a worker ended while it played level %d", games[worker.game].level));
            }
            worker.pending.append(buffer, got);
            // One read may bring part of a line or several lines; whole ones are taken out and the
            // rest waits in `pending`.
            for (std::size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
                const std::string line = worker.pending.substr(0, end);
                worker.pending.erase(0, end + 1);
                // The game may print lines of its own to standard output, and those are passed
                // over.
                if (!line.starts_with("result ") || !worker.isBusy) continue;
                results[worker.game] = readResult(line);
                // Cleared before hand(), which sets it again if a game is left.
                worker.isBusy = false;
                progress(++done, games.size());
                hand(worker);
            }
        }
    }
    // Reached only with every result in. An exception skips it, and the destructor then kills the
    // workers instead of waiting for their games.
    workers.finish();
    return results;
}
