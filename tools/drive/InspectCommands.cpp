// Looking at the game, and holding it to what a script expects.

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// Used where a script gives no time. The help of "until" below repeats the number, so the two
// change together.
constexpr double kPatienceSeconds = 20;

void print(const Json& json) {
    // The indent of -1 keeps each value on one line of output. Bytes that are not valid UTF-8 are
    // replaced, where the default handler would throw and fail the run over a text it only prints.
    std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void dump(Driver&) {
    Json nodes = Json::array();
    for (const Node* node : stage::visibleNodes()) {
        Json entry = {{"class", stage::className(*node)}};
        const NodeSummary summary = node->summary();
        // Empty frames and texts are left out, so a reader of the output has to expect either key
        // to be absent.
        if (!summary.frame.empty()) entry["frame"] = summary.frame;
        if (!summary.text.empty()) entry["text"] = summary.text;
        const auto [origin, size] = stage::frameRect(*node);
        // The entry starts as null and the first += makes it an array, in the order x, y, width,
        // height. Each value is rounded to a whole pixel: 10.4, 20.6, 99.5 and 50 give
        // [10,21,100,50].
        for (const float value : {origin.x, origin.y, size.width, size.height}) entry["rect"] += std::lround(value);
        nodes.push_back(std::move(entry));
    }
    print(nodes);
}

void stats(Driver&) {
    // Draws first, so that the count read next belongs to the scene as it stands now.
    Director::shared().draw();
    print({{"draw_calls", Renderer::shared().drawCalls()},
           {"live_objects", Object::liveCount()},
           {"texture_bytes", Texture::totalBytes()}});
}

/// What "mark" saw: objects alive and bytes of textures.
struct Counts {
    std::size_t objects = 0;
    std::size_t textureBytes = 0;

    static Counts now() { return {Object::liveCount(), Texture::totalBytes()}; }
};

// Empty until the first "mark", which is how expectMarked tells a missing mark from a count of
// zero. A later mark replaces the earlier one.
std::optional<Counts> marked;

void mark(Driver&) {
    marked = Counts::now();
}

/// A screen that is left and entered again leaves nothing behind.
void expectMarked(Driver&) {
    if (!marked) throw ScriptError("nothing was marked");
    const Counts counts = Counts::now();
    // The match is exact in both directions: fewer objects than marked fail just as more do.
    if (counts.objects != marked->objects || counts.textureBytes != marked->textureBytes) {
        throw ScriptError(format("%zu objects and %zu bytes of textures, where %zu and %zu were marked", counts.objects,
                                 counts.textureBytes, marked->objects, marked->textureBytes));
    }
}

LineAction expectDrawCalls(Arguments& arguments) {
    // The limit itself passes: with 40 given, 40 calls are accepted and 41 throw. The frame is
    // drawn here, so the line needs no step before it.
    return [most = arguments.count()](Driver&) {
        Director::shared().draw();
        const int calls = Renderer::shared().drawCalls();
        if (calls > most) throw ScriptError("the frame takes " + std::to_string(calls));
    };
}

/// Waits until something is on screen, or gone from it, and no scene is fading.
template <bool shown>
LineAction until(Arguments& arguments) {
    // The words are taken in the order they stand in the line, so the pattern has to be read
    // before the optional time.
    const std::string pattern = arguments.word();
    const double seconds = arguments.secondsOr(kPatienceSeconds);
    return [=](Driver& driver) {
        // Both parts have to hold at the same moment. Without the first, a wait could end in the
        // middle of a fade, when touches do not pass and a following "press" would throw.
        // Comparing with the template argument lets the same test serve appearing and
        // disappearing.
        const auto reached = [&] { return !Director::shared().isChangingScene() && stage::shows(pattern) == shown; };
        if (!driver.waitUntil(reached, seconds)) throw ScriptError("the time ran out");
    };
}

// Looks once and takes no step, so whatever needs time to appear or go has to be awaited with
// "until" or "until-no" first.
template <bool shown>
LineAction expect(Arguments& arguments) {
    return [pattern = arguments.word()](Driver&) {
        if (stage::shows(pattern) != shown) throw ScriptError(shown ? "it is not on screen" : "it is on screen");
    };
}

/// Nothing shown of the first kind covers anything of the second, such as a speech bubble and the board's bubbles.
void requireApart(const std::string& first, const std::string& second) {
    // Compares each node of one kind with each of the other and throws at the first overlap. When
    // either pattern matches nothing there is no pair, and the check passes.
    for (const Node* one : stage::shownNodes(first)) {
        for (const Node* other : stage::shownNodes(second)) {
            const Rect overlap = stage::frameRect(*one).intersection(stage::frameRect(*other));
            // Both sides have to be above zero: an overlap of 0 by 30 covers no pixel and passes.
            if (overlap.size.width > 0 && overlap.size.height > 0) {
                throw ScriptError(format("they overlap by %.0f by %.0f pixels at (%.0f, %.0f)", overlap.size.width,
                                         overlap.size.height, overlap.origin.x, overlap.origin.y));
            }
        }
    }
}

LineAction expectApart(Arguments& arguments) {
    // Two statements, not two arguments of one call, since C++ leaves the order in which call
    // arguments are evaluated open.
    const std::string first = arguments.word();
    const std::string second = arguments.word();
    return [=](Driver&) { requireApart(first, second); };
}

void expectExit(Driver&) {
    if (!Director::shared().hasEnded()) throw ScriptError("the app is still running");
}

void printClock(Driver&) {
    print({{"now", Clock::now()}});
}

const CommandTable commands = {
    {"expect", "FRAME", "fail unless this is on screen", expect<true>},
    {"expect-no", "FRAME", "fail if this is on screen", expect<false>},
    {"expect-apart", "FRAME FRAME", "fail if anything shown of the one covers anything of the other", expectApart},
    {"expect-draw-calls", "N", "fail if this frame takes more", expectDrawCalls},
    {"expect-marked", "", "fail unless live_objects and texture_bytes are as they were marked", wordless<expectMarked>},
    {"expect-exit", "", "fail unless the game has closed the app", wordless<expectExit>},
    {"until", "FRAME [SECONDS]", "wait, 20 s at most, until this is on screen and no scene fades", until<true>},
    {"until-no", "FRAME [SECONDS]", "the same until it is gone", until<false>},
    {"shot", "FILE.png", "save a screenshot",
     [](Arguments& file) -> LineAction {
         // The path is taken from the line while the command is built; the picture is taken when
         // the action runs.
         return [path = file.word()](Driver& driver) { driver.saveScreenshot(path); };
     }},
    {"dump", "", "print the visible nodes with class, frame or text, and rectangle", wordless<dump>},
    {"stats", "", "print draw_calls, live_objects and texture_bytes", wordless<stats>},
    {"mark", "", "remember live_objects and texture_bytes", wordless<mark>},
    {"time", "", "print the wall clock", wordless<printClock>},
};

} // namespace
