// Time, the life cycle, and how the sandbox store, the videos and the alerts answer.

#include "Foundation/App/SceneRouter.h"
#include "engine/core/Random.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"

namespace {

using enum DialogAnswer;
using Outcome = std::optional<DialogAnswer>;

constexpr Outcome kAsk;

void store(Driver& driver, Arguments& arguments) {
    const auto outcome =
        arguments.choice<Outcome>({{"buy", Accepted}, {"cancel", Declined}, {"fail", Failed}, {"ask", kAsk}});
    driver.host().setAutomaticAnswer(DialogKind::Purchase, outcome);
}

void video(Driver& driver, Arguments& arguments) {
    const auto outcome =
        arguments.choice<Outcome>({{"watch", Accepted}, {"skip", Declined}, {"none", Failed}, {"ask", kAsk}});
    driver.host().setAutomaticAnswer(DialogKind::Video, outcome);
    driver.host().setVideosSupplied(outcome != Failed);
    driver.step();
}

void alert(Driver& driver, Arguments& arguments) {
    driver.host().setAutomaticAnswer(DialogKind::Alert, arguments.choice<Outcome>({{"ok", Accepted}, {"ask", kAsk}}));
}

const CommandTable commands = {
    {"wait", "SECONDS", "let game time pass", [](Driver& driver, Arguments& time) { driver.wait(time.seconds()); }},
    {"clock", "SECONDS", "move the wall clock, but not the game; back when negative",
     [](Driver& driver, Arguments& time) { driver.moveClock(time.number()); }},
    {"seed", "N", "start the random numbers over, so that the next draw does not depend on what came before",
     [](Driver&, Arguments& seed) { engine::Random::shared().pinSeed(seed.integer()); }},
    {"background", "", "leave the app, which saves",
     [](Driver& driver, Arguments&) { driver.host().enterBackground(); }},
    {"foreground", "", "come back", [](Driver& driver, Arguments&) { driver.host().enterForeground(); }},
    {"lose-context", "", "replace the GL context", [](Driver& driver, Arguments&) { driver.loseContext(); }},
    {"store", "buy|cancel|fail|ask", "how purchases end from now on; ask shows the question", store},
    {"video", "watch|skip|none|ask", "how videos end from now on; ask shows the stand-in", video},
    {"alert", "ok|ask", "whether system alerts close by themselves", alert},
    {"--editor", "", "Go from the splash to the level editor",
     [](Driver&, Arguments&) { SceneRouter::setStartsInEditor(true); }},
};

} // namespace
