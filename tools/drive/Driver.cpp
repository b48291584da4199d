#include "tools/drive/Driver.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"
#include "engine/java/Jni.h"
#include "engine/scene/Director.h"
#include "tools/drive/Command.h"

using namespace engine;

namespace {

/// Nobody watches, so a few frames a second are enough to put the drawing code through its paces.
constexpr int kStepsPerDrawnFrame = 15;

long stepsIn(double seconds) {
    return std::lround(seconds * Driver::kStepsPerSecond);
}

/// The name of the command on a line, once its words fit the command; "" for an empty line.
std::string commandOf(const std::string& line) {
    Arguments arguments(line);
    const Command* command = CommandTable::parse(arguments);
    return command ? command->name : "";
}

/// The number of rounds of a "repeat" line; nothing for any other line.
std::optional<int> repeatCount(const std::string& line) {
    Arguments arguments(line);
    if (arguments.remaining() != 2 || arguments.word() != "repeat") return std::nullopt;
    return arguments.count();
}

/// Driver::runScript takes these two lines itself; they reach the table only when out of place.
LineAction misplaced(Arguments&) {
    throw ScriptError("an end without a repeat");
}

const CommandTable commands = {
    {"repeat", "N", "run the lines up to \"end\" N times", misplaced},
    {"end", "", "the end of the lines to repeat", misplaced},
};

} // namespace

Driver::Driver(const Options& options)
    : options_(options), host_(options.dataFolder, {.checkJni = options.checkJni}), clockStart_(options.now) {
    Clock::setSource([this] { return clockStart_ + static_cast<double>(steps_) / kStepsPerSecond; });
    Random::shared().pinSeed(options.seed);
    setMissingHandler([this](std::string_view kind, std::string_view name) {
        if (!missing_.empty()) return;
        missing_ = place_ + ": the package lacks the " + std::string(kind) + " \"" + std::string(name) + "\"";
    });
    java::setExceptionHandler([this](std::string_view method, std::string_view exception) {
        if (!javaFault_.empty()) return;
        javaFault_ = "the Java half threw " + std::string(exception) + " in " + std::string(method);
    });
    for (const DialogKind kind : {DialogKind::Alert, DialogKind::Purchase, DialogKind::Video}) {
        host_.setAutomaticAnswer(kind, DialogAnswer::Accepted);
    }

    openWindow();
    host_.surfaceCreated(options.size);
    step();
    requireJavaUnfaulted();
}

Driver::~Driver() {
    Director::shared().clearStage();
    java::setExceptionHandler({});
    setMissingHandler({});
    Clock::setSource({});
}

void Driver::runScript(std::istream& script, const std::string& name) {
    try {
        runLines(script, name);
    } catch (const ScriptError&) {
        if (stopSignal_) close();
        throw;
    }
    close();
    requireJavaUnfaulted();
    if (!missing_.empty()) throw ScriptError(missing_);
}

void Driver::close() {
    place_ = "on closing";
    host_.close();
}

void Driver::runLines(std::istream& script, const std::string& name) {
    // A repeated block is gathered up to its end and then played; any other line is played as soon as it is read, so
    // that a script can be fed line by line.
    std::optional<int> rounds;
    std::vector<std::pair<Line, LineAction>> block;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const Line line{number, text};
        if (!rounds) {
            at(name, line, [&] { rounds = repeatCount(text); });
            if (!rounds) at(name, line, [&] { CommandTable::run(*this, text); });
            continue;
        }
        // The lines of a block are read whole as they come, since a repeat may run them never.
        std::string command;
        std::optional<LineAction> action;
        at(name, line, [&] {
            command = commandOf(text);
            if (command == "repeat") throw ScriptError("a repeat cannot hold another");
            if (command != "end") action = CommandTable::read(text);
        });
        if (command == "end") {
            for (int round = 0; round < *rounds; ++round) {
                for (const auto& entry : block) at(name, entry.first, [&] { entry.second(*this); });
            }
            rounds.reset();
            block.clear();
        } else if (action) {
            block.emplace_back(line, *action);
        }
    }
    // The signal also interrupts a wait for the next line of standard input, which then ends as a file would.
    requireUnstopped();
    // A read that failed on the way ends the lines as the end of the file would.
    if (script.bad()) throw ScriptError(name + ": cannot be read: " + std::strerror(errno));
    if (rounds) throw ScriptError(name + ": the repeat has no end");
}

void Driver::at(const std::string& name, const Line& line, const std::function<void()>& run) {
    place_ = format("%s:%d: %s", name.c_str(), line.number, line.text.c_str());
    try {
        requireUnstopped();
        run();
    } catch (const ScriptError& error) {
        throw ScriptError(place_ + ": " + error.what());
    }
    requireJavaUnfaulted();
}

void Driver::requireJavaUnfaulted() const {
    if (!javaFault_.empty()) throw ScriptError(place_ + ": " + javaFault_);
}

void Driver::requireUnstopped() const {
    if (!stopSignal_) return;
    const char* name = sigabbrev_np(stopSignal_);
    throw ScriptError(name ? std::string("stopped by SIG") + name : "stopped by signal " + std::to_string(stopSignal_));
}

void Driver::moveClock(double seconds) {
    if (!isOnCalendar(Clock::now() + seconds)) throw ScriptError("the clock would leave the years 1970 to 9999");
    clockStart_ += seconds;
}

void Driver::step() {
    requireUnstopped();
    ++steps_;
    Director& director = Director::shared();
    if (host_.isInBackground() || director.hasEnded()) return;
    host_.beginFrame();
    director.step();
    if (window_ && steps_ % kStepsPerDrawnFrame == 0) {
        director.draw();
        window_->finish();
    }
}

void Driver::wait(double seconds) {
    for (long left = stepsIn(seconds); left > 0; --left) step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (long left = stepsIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Driver::down(Point pixel) {
    requireInput();
    InputDispatcher::shared().touchBegan(View::shared().frameToDesign(pixel));
    step();
}

void Driver::move(Point pixel) {
    InputDispatcher::shared().touchMoved(View::shared().frameToDesign(pixel));
    step();
}

void Driver::up(Point pixel) {
    InputDispatcher::shared().touchEnded(View::shared().frameToDesign(pixel));
    step();
}

void Driver::tap(Point pixel) {
    down(pixel);
    up(pixel);
}

void Driver::back() {
    requireInput();
    host_.backKey();
    step();
}

void Driver::saveScreenshot(const std::string& path) {
    if (!window_) throw ScriptError("nothing is drawn with --no-draw");
    Director::shared().draw();
    if (!window_->saveScreenshot(path)) throw ScriptError("the file cannot be written");
}

void Driver::loseContext() {
    window_.reset();
    openWindow();
    host_.surfaceCreated(options_.size);
}

void Driver::openWindow() {
    if (!options_.draws) return;
    std::string error;
    window_ = Window::open({.size = options_.size, .offscreen = true}, &error);
    if (!window_) throw ScriptError("Cannot draw: " + error + ". Try --no-draw.");
}

void Driver::requireInput() const {
    if (Director::shared().hasEnded()) throw ScriptError("the app has closed");
    if (host_.isInBackground()) throw ScriptError("the app is in the background");
}
