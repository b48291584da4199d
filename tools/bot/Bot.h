#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Geometry.h"
#include "tools/bot/Planner.h"

struct Board;

namespace bot {

struct Orders {
    Skill skill;
    /// Of its own choices; the game's randomness is seeded apart.
    long seed = 1;
    /// It stops after so many shots, when the board has come to rest.
    int shotLimit = std::numeric_limits<int>::max();
    /// Otherwise it stops as soon as the level is decided, before the spare shots.
    bool watchesTheEnd = true;
};

enum class Outcome {
    Won,
    Lost,
    /// At the limit of shots, or on an empty level.
    Stopped,
    /// The board did not come to rest, take a touch or end.
    Stuck,
};

struct Result {
    Outcome outcome = Outcome::Stopped;
    int shotsFired = 0;
    /// The smallest allowance that would have lasted, given the shots gained and lost on the way.
    int shotsNeeded = 0;
    /// Why it is stuck.
    std::string fault;
};

/// Plays a level as a person would: it waits for the shooter, looks at the screen, and touches it. It taps tutorial
/// pages away, and holds the board to checkAtRest after every shot.
class Bot {
public:
    /// `step` moves the game on by one frame.
    Bot(const Board& board, std::function<void()> step, const Orders& orders = {});

    Result play();

private:
    /// False when the play is over instead, with the outcome set.
    bool waitForTurn();
    bool hasEnded();
    /// False when something in front of the board took the touch.
    bool takeTurn();
    /// Each attempt tries another place that a tutorial page may want touched.
    void answerTutorial(int attempt);

    /// Whether the board took it.
    bool tap(engine::Point point);
    engine::Point aimPoint(float angle) const;

    const Board& board_;
    std::function<void()> step_;
    Orders orders_;
    Planner planner_;
    Result result_;
    int allowance_ = 0;
};

} // namespace bot
