// Letting the bot play.

#include <iostream>
#include <nlohmann/json.hpp>

#include "Board/BubbleLayer.h"
#include "engine/scene/Director.h"
#include "tools/bot/Bot.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

using namespace engine;

namespace {

// Null during a scene change or when no board is visible, which lets play() use it directly as the
// condition to wait for.
BubbleLayer* findBoard() {
    if (Director::shared().isChangingScene()) return nullptr;
    for (Node* node : stage::visibleNodes()) {
        if (auto* board = dynamic_cast<BubbleLayer*>(node)) return board;
    }
    return nullptr;
}

void play(Driver& driver, bot::Orders orders) {
    constexpr double kPatienceSeconds = 10;
    orders.seed = driver.seed();
    // Checked before waiting, because steps in the background do not run the game and no board
    // could appear.
    if (driver.host().isInBackground()) throw ScriptError("the app is in the background");
    if (!driver.waitUntil(findBoard, kPatienceSeconds)) throw ScriptError("no level is on screen");

    // The reference keeps the layer alive if the game leaves the level during a step, so that
    // isRunning() can still be asked afterwards.
    const RefPtr<BubbleLayer> layer = findBoard();
    const auto step = [&] {
        driver.step();
        if (!layer->isRunning()) throw ScriptError("the level was left");
    };
    const bot::Result result = bot::Bot(layer->getBoard(), step, orders).play();
    // Stuck has to leave here, since kOutcomes has no name for it. The other names are found by
    // position and must follow the order of bot::Outcome.
    if (result.outcome == bot::Outcome::Stuck) throw ScriptError(result.fault);
    constexpr const char* kOutcomes[] = {"won", "lost", "stopped"};
    const nlohmann::ordered_json report = {{"outcome", kOutcomes[static_cast<int>(result.outcome)]},
                                           {"shots_fired", result.shotsFired},
                                           {"shots_needed", result.shotsNeeded}};
    std::cout << report.dump() << std::endl;
}

// The skill is a template argument so that each player is a plain function, which is what
// Command::read can point to. Without a word, shotLimit keeps its default.
template <bot::Skill skill>
LineAction player(Arguments& arguments) {
    bot::Orders orders{.skill = skill};
    if (arguments.remaining() > 0) orders.shotLimit = arguments.count();
    return [=](Driver& driver) { play(driver, orders); };
}

// An aimError of 0 takes the deviation out of the planner's angle, though it still averages over
// half a degree. misplay keeps the default misjudgement of 0.3.
const CommandTable commands = {
    {"autoplay", "[SHOTS]", "the bot plays its best until the level ends, or for so many shots, and prints how it went",
     player<bot::Skill{.aimError = 0, .misjudgement = 0}>},
    {"humanplay", "[SHOTS]", "the bot plays as the attentive player whom the levels are tuned for",
     player<bot::Skill{}>},
    {"misplay", "[SHOTS]", "the same, trying to lose", player<bot::Skill{.aimError = 0, .playsToLose = true}>},
};

} // namespace
