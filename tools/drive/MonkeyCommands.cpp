// A monkey: random taps, drags, back keys, trips to the background and lost GL contexts, drawn from the driver's
// seed, so that a failing run can be replayed. After each round it checks that the screen can be left, and then, on
// the map, that the objects alive do not keep growing. Crashes are the sanitizers' to catch.

#include <algorithm>
#include <iostream>
#include <random>

#include "Board/Board.h"
#include "Board/BubbleLayer.h"
#include "Dialogs/Common/OpenDialog.h"
#include "Foundation/Alert/AlertInfoBase.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/GameCodes.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Store/IAPInfo.h"
#include "KRKit/KRSupport/KRAlertBase.h"
#include "MainMenu/MainMenuLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

using namespace engine;

namespace {

constexpr double kRoundSeconds = 20;
/// Back keys, and then taps, that a screen gets to show any change.
constexpr int kWaysOut = 6;
/// Objects above the least count seen on the map, for this many rounds in a row, that make a leak. A dialog that
/// opens by itself on arrival stays well below the margin.
constexpr std::size_t kLeakMargin = 500;
constexpr int kLeakRounds = 3;

/// The layers of the running scene, the dialogs on top.
std::string screenName() {
    std::string name;
    const Scene* scene = Director::shared().getRunningScene();
    if (!scene) return name;
    for (const Node* child : scene->getChildren()) {
        name += (name.empty() ? "" : " ") + stage::className(*child);
        for (const Node* inner : child->getChildren()) {
            if (dynamic_cast<const AlertInfoBase*>(inner) || dynamic_cast<const KRAlertBase*>(inner)) {
                name += " " + stage::className(*inner);
            }
        }
    }
    return name;
}

/// What the player sees, less positions, figures (countdowns tick) and the frames of what animates by itself.
std::string screenOf() {
    std::string screen = screenName();
    std::vector<std::string> parts;
    for (const Node* node : stage::visibleNodes()) {
        const NodeSummary summary = node->summary();
        const std::string kind = stage::className(*node);
        const bool animates = kind == "Armature" || kind.find("Particle") != std::string::npos;
        std::string text = summary.text;
        std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
        parts.push_back(format("%s|%s|%s", kind.c_str(), animates ? "" : summary.frame.c_str(), text.c_str()));
    }
    std::ranges::sort(parts);
    for (const std::string& part : parts) screen += "\n" + part;
    return screen;
}

std::vector<MenuItem*> visibleItems() {
    std::vector<MenuItem*> items;
    for (Node* node : stage::visibleNodes()) {
        if (auto* item = dynamic_cast<MenuItem*>(node)) items.push_back(item);
    }
    return items;
}

/// On the bare map the back key closes the app, which would end the run.
bool backLeavesGame() {
    const Scene* scene = Director::shared().getRunningScene();
    if (!scene) return false;
    for (const Node* child : scene->getChildren()) {
        if (const auto* map = dynamic_cast<const MainMenuLayer*>(child)) {
            return !ui::openDialog<AlertInfoBase>(*map) && !ui::openDialog<KRAlertBase>(*map);
        }
    }
    return false;
}

/// A level with nothing over it that is still to be won or lost. The bot would wait in vain on a level that is lost
/// already, for the player to play on.
bool showsBoardInPlay() {
    if (screenName() != "GameLayer" || Director::shared().isChangingScene()) return false;
    for (Node* node : stage::visibleNodes()) {
        if (const auto* layer = dynamic_cast<BubbleLayer*>(node)) {
            const Board& board = layer->getBoard();
            return !board.flow.isLossReported() && !board.flow.isGameOverPending() &&
                   board.shots.getBubbleTimeNumber() > 0;
        }
    }
    return false;
}

bool canTouch(Driver& driver) {
    return !driver.host().isInBackground() && !Director::shared().hasEnded();
}

class Monkey {
public:
    /// Each monkey of a script plays differently, and the same each time.
    explicit Monkey(Driver& driver) : driver_(driver), random_(static_cast<std::uint64_t>(driver.seed()) + runs_++) {}

    void play(double seconds) {
        for (int round = 1; seconds > 0 && canTouch(driver_); ++round, seconds -= kRoundSeconds) {
            // Random taps seldom find their way into a level.
            if (below(3) == 0) enterAnyLevel();
            playFor(std::min(seconds, kRoundSeconds));
            if (!canTouch(driver_)) break;
            const std::string reached = screenName();
            requireWayOut(round);
            goHome();
            checkLeak(round, reached);
        }
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

    Point anyPlace() {
        const Size frame = View::shared().getFrameSize();
        return {static_cast<float>(uniform(0, frame.width)), static_cast<float>(uniform(0, frame.height))};
    }

    /// A menu item half the time, since most of the screen does nothing.
    Point anyTarget() {
        const std::vector<MenuItem*> items = visibleItems();
        if (items.empty() || below(2) == 0) return anyPlace();
        return stage::frameRect(*items[below(static_cast<int>(items.size()))]).center();
    }

    void playFor(double seconds) {
        const double end = Clock::now() + seconds;
        while (Clock::now() < end && canTouch(driver_)) act();
    }

    void enterAnyLevel() {
        const int unlocked = std::clamp(gameUser().getUnlockLevel(), 1, kLevelCount);
        CommandTable::run(driver_, "level " + std::to_string(1 + below(unlocked)));
    }

    /// Only the bot gets to the end of a level: it plays a few shots, or the rest, to win or to lose. A page that
    /// the bot cannot answer is no fault of the game, whose screen the next check holds to having a way out; a board
    /// that is not at rest when it should be is.
    void letBotPlay() {
        const std::string shots = below(3) == 0 ? "" : " " + std::to_string(1 + below(10));
        try {
            CommandTable::run(driver_, (below(2) == 0 ? "autoplay" : "misplay") + shots);
        } catch (const ScriptError& error) {
            const std::string_view reason = error.what();
            const bool gaveUp = reason.ends_with("no touch reaches the board") ||
                                reason.ends_with("the board is at rest, but neither takes a shot nor ends");
            if (!gaveUp) throw;
            std::cout << R"({"monkey_bot_gave_up":")" << reason << R"("})" << std::endl;
        }
    }

    void act() {
        const int roll = below(100);
        if (roll < 4 && showsBoardInPlay()) {
            letBotPlay();
        } else if (roll < 50) {
            driver_.tap(anyTarget());
        } else if (roll < 65) {
            drag();
        } else if (roll < 77) {
            backOrTap();
        } else if (roll < 95) {
            driver_.wait(uniform(0.1, 2));
        } else {
            leaveAndReturn(roll >= 98);
        }
    }

    void backOrTap() {
        if (backLeavesGame()) {
            driver_.tap(anyTarget());
        } else {
            driver_.back();
        }
    }

    void drag() {
        Point place = anyPlace();
        driver_.down(place);
        for (int moves = 2 + below(10); moves > 0; --moves) {
            place = place + Point(static_cast<float>(uniform(-80, 80)), static_cast<float>(uniform(-80, 80)));
            driver_.move(place);
        }
        driver_.up(place);
    }

    void leaveAndReturn(bool losesContext) {
        driver_.host().enterBackground();
        driver_.wait(uniform(1, 30));
        if (losesContext) driver_.loseContext();
        driver_.host().enterForeground();
        driver_.step();
    }

    /// Back keys first, then a tap on each menu item, then taps anywhere: one of them has to change what the player
    /// sees.
    void requireWayOut(int round) {
        if (backLeavesGame()) return;
        const std::string before = screenOf();
        const auto changed = [&] {
            driver_.wait(1);
            return !canTouch(driver_) || screenOf() != before;
        };
        for (int tries = 0; tries < kWaysOut; ++tries) {
            backOrTap();
            if (changed()) return;
        }
        std::vector<MenuItem*> items = visibleItems();
        std::ranges::shuffle(items, random_);
        for (const RefPtr<MenuItem> item : items) {
            if (item->getParent()) driver_.tap(stage::frameRect(*item).center());
            if (changed()) return;
        }
        for (int tries = 0; tries < kWaysOut; ++tries) {
            driver_.tap(anyPlace());
            if (changed()) return;
        }
        throw ScriptError("round " + std::to_string(round) +
                          ": a screen that neither back keys nor taps change:" + before);
    }

    void goHome() {
        const auto settled = [] { return !Director::shared().isChangingScene(); };
        driver_.waitUntil(settled, 10);
        SceneRouter::current().enterMap(0);
        driver_.waitUntil(settled, 10);
        driver_.wait(3);
        Object::drainPool();
    }

    /// Less the record that each purchase leaves in the save, so that no purchase is granted twice.
    static std::size_t liveObjects() {
        constexpr std::size_t kObjectsPerPurchase = 2;
        const std::size_t purchases = DataSource::sharedDataSource()->getIAPInfo()->getPurchasedProducts().size();
        return Object::liveCount() - kObjectsPerPurchase * purchases;
    }

    void checkLeak(int round, const std::string& reached) {
        const std::size_t live = liveObjects();
        std::cout << R"({"monkey_round":)" << round << R"(,"reached":")" << reached << R"(","live_objects":)" << live
                  << "}" << std::endl;
        // The first round fills the caches.
        if (round == 1) return;
        fewest_ = std::min(fewest_, live);
        roundsAbove_ = live > fewest_ + kLeakMargin ? roundsAbove_ + 1 : 0;
        if (roundsAbove_ >= kLeakRounds) {
            throw ScriptError("round " + std::to_string(round) + ": " + std::to_string(live) +
                              " objects live on the map, against " + std::to_string(fewest_) + " before");
        }
    }

    static inline std::uint64_t runs_ = 0;
    Driver& driver_;
    std::mt19937_64 random_;
    std::size_t fewest_ = SIZE_MAX;
    int roundsAbove_ = 0;
};

LineAction monkey(Arguments& arguments) {
    return [seconds = arguments.seconds()](Driver& driver) { Monkey(driver).play(seconds); };
}

const CommandTable commands = {
    {"monkey", "SECONDS",
     "play at random from the driver's seed, in rounds of 20 s; fail on a screen that cannot be left or on objects "
     "that keep growing",
     monkey},
};

} // namespace
