// Time, the life cycle, and how the sandbox store, the videos and the alerts answer.

#include "Foundation/App/SceneRouter.h"
#include "engine/core/Random.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"

namespace {

using enum DialogAnswer;
using Outcome = std::optional<DialogAnswer>;

// An empty answer, which takes the automatic one away so that the dialog is shown.
constexpr Outcome kAsk;

// The word is read once, here, and the action keeps the outcome by value, because inside a repeat
// it runs later, and perhaps many times, when `arguments` is gone.
LineAction store(Arguments& arguments) {
    const auto outcome =
        arguments.choice<Outcome>({{"buy", Accepted}, {"cancel", Declined}, {"fail", Failed}, {"ask", kAsk}});
    return [=](Driver& driver) { driver.host().setAutomaticAnswer(DialogKind::Purchase, outcome); };
}

LineAction video(Arguments& arguments) {
    const auto outcome =
        arguments.choice<Outcome>({{"watch", Accepted}, {"skip", Declined}, {"none", Failed}, {"ask", kAsk}});
    return [=](Driver& driver) {
        driver.host().setAutomaticAnswer(DialogKind::Video, outcome);
        // Only "none" cuts the supply. An empty outcome also differs from Failed, so "ask" leaves
        // videos on offer.
        driver.host().setVideosSupplied(outcome != Failed);
        // Runs the game for one step with the new supply before the next line of the script.
        driver.step();
    };
}

LineAction alert(Arguments& arguments) {
    const auto outcome = arguments.choice<Outcome>({{"ok", Accepted}, {"ask", kAsk}});
    return [=](Driver& driver) { driver.host().setAutomaticAnswer(DialogKind::Alert, outcome); };
}

LineAction wait(Arguments& arguments) {
    return [seconds = arguments.seconds()](Driver& driver) { driver.wait(seconds); };
}

// Takes number() rather than seconds(), since a negative value moves the clock back. Whether the
// result stays on the calendar is checked by moveClock() as the line runs, because it depends on
// the time by then.
LineAction clock(Arguments& arguments) {
    return [seconds = arguments.number()](Driver& driver) { driver.moveClock(seconds); };
}

LineAction seed(Arguments& arguments) {
    return [seed = arguments.integer()](Driver&) { engine::Random::shared().pinSeed(seed); };
}

// Until "foreground", driver steps still count time but do not run the game, and touches are
// refused.
void background(Driver& driver) {
    driver.host().enterBackground();
}

void foreground(Driver& driver) {
    driver.host().enterForeground();
}

void loseContext(Driver& driver) {
    driver.loseContext();
}

void startInEditor(Driver&) {
    SceneRouter::setStartsInEditor(true);
}

// Constructing the table registers its rows. The second column also sets how many words a line may
// have: "buy|cancel|fail|ask" holds no space and so counts as one.
const CommandTable commands = {
    {"wait", "SECONDS", "let game time pass", wait},
    {"clock", "SECONDS", "move the wall clock, but not the game; back when negative", clock},
    {"seed", "N", "start the random numbers over, so that the next draw does not depend on what came before", seed},
    {"background", "", "leave the app, which saves", wordless<background>},
    {"foreground", "", "come back", wordless<foreground>},
    {"lose-context", "", "replace the GL context", wordless<loseContext>},
    {"store", "buy|cancel|fail|ask", "how purchases end from now on; ask shows the question", store},
    {"video", "watch|skip|none|ask", "how videos end from now on; ask shows the stand-in", video},
    {"alert", "ok|ask", "whether system alerts close by themselves", alert},
    {"--editor", "", "Go from the splash to the level editor", wordless<startInEditor>},
};

} // namespace
