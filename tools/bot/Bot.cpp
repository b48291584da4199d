#include "tools/bot/Bot.h"

#include <cmath>

#include "Board/Board.h"
#include "Board/RestCheck.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace bot {
namespace {

/// Long enough for the intro of the tallest level, and for all its spare shots.
constexpr int kPatienceFrames = 90 * 60;
/// A board can look at rest for a moment between two effects.
constexpr int kCalmFrames = 8;
constexpr int kMostRefusals = 12;
constexpr int kFirstPageLeavingFrames = 30;
constexpr int kFirstBoosterAttempt = 6;
/// The step of the first page, which the level scene shows over the board of level 1.
constexpr int kFirstPageStep = 1;

Point shooterPoint() {
    return korvane::resPoint({390, 290}, {778, 460});
}

Point boosterButtonPoint(BoostType boost) {
    return korvane::resPoint({147 * toInt(boost) - 592, 60}, {260 * toInt(boost) - 1047, 73});
}

} // namespace

Bot::Bot(const Board& board, std::function<void()> step, const Orders& orders)
    : board_(board), step_(std::move(step)), orders_(orders), planner_(orders.skill, orders.seed) {}

Result Bot::play() {
    if (board_.grid.empty() && !board_.flow.isGameOverPending()) return result_;

    int refusals = 0;
    while (waitForTurn() && result_.shotsFired < orders_.shotLimit) {
        if (takeTurn()) {
            refusals = 0;
        } else if (++refusals <= kMostRefusals) {
            answerTutorial(refusals);
        } else {
            result_.outcome = Outcome::Stuck;
            result_.fault = "no touch reaches the board";
            break;
        }
    }
    return result_;
}

bool Bot::waitForTurn() {
    int calmFrames = 0;
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        if (hasEnded()) return false;
        const bool isCalm = board_.aim.canAim() && !board_.animals.getIsEndNoChnageShotBubble() &&
                            board_.falling.empty() && checkAtRest(board_).empty();
        calmFrames = isCalm ? calmFrames + 1 : 0;
        if (calmFrames > kCalmFrames) return true;
        step_();
    }
    result_.outcome = Outcome::Stuck;
    result_.fault = checkAtRest(board_);
    if (result_.fault.empty()) result_.fault = "the board is at rest, but neither takes a shot nor ends";
    return false;
}

bool Bot::hasEnded() {
    const LevelFlow& flow = board_.flow;
    if (orders_.watchesTheEnd ? flow.isWinReported() : flow.isGameOverPending()) {
        result_.outcome = Outcome::Won;
        return true;
    }
    // A loss from before its first shot is one that the player is about to play on from.
    if (!flow.isLossReported() || result_.shotsFired == 0) return false;
    result_.outcome = Outcome::Lost;
    return true;
}

bool Bot::takeTurn() {
    const int shotsLeft = board_.shots.getBubbleTimeNumber();
    const Bubble* ready = board_.shooter.getReadyBubble();
    if (!ready) return false;
    const Bubble* wait = shotsLeft > 1 ? board_.shooter.getWaitBubble() : nullptr;
    const Move move = planner_.choose(Sight(board_.view()), *ready, wait);

    if (move.swaps) {
        if (!tap(shooterPoint())) return false;
        for (int frame = 0; frame < kPatienceFrames && board_.shooter.isMoving(); ++frame) step_();
    }
    if (!tap(aimPoint(move.angle))) return false;

    if (result_.shotsFired++ == 0) allowance_ = shotsLeft;
    result_.shotsNeeded = std::max(result_.shotsNeeded, allowance_ - shotsLeft + 1);
    return true;
}

void Bot::answerTutorial(int attempt) {
    // The refused touch has finished a page's text, and the next closes most pages.
    if (attempt < 3) return;
    // Its button stands over the board, where a tap with no page up would be a shot.
    if (board_.hints.getAskedHelpStep() == kFirstPageStep) {
        tap({board_.metrics.windowWidth / 2, board_.metrics.windowHeight / 2 - korvane::resNumber(205, 350)});
        for (int frame = 0; frame < kFirstPageLeavingFrames; ++frame) step_();
        return;
    }
    constexpr BoostType kTaught[] = {BoostType::Color, BoostType::Fire, BoostType::Lightning, BoostType::MagicBall};
    if (board_.delegate.getIsNeedHelp()) {
        for (const BoostType boost : kTaught) {
            if (gameUser().getPropWithID(boost)->getUnlockLevel() == board_.currentLevel)
                tap(boosterButtonPoint(boost));
        }
    } else if (attempt < kFirstBoosterAttempt) {
        tap(shooterPoint());
    } else {
        // A level may teach a booster that was unlocked long before; its page points at the button.
        tap(boosterButtonPoint(kTaught[(attempt - kFirstBoosterAttempt) % std::size(kTaught)]));
    }
}

bool Bot::tap(Point point) {
    InputDispatcher::shared().touchBegan(point);
    const bool isTaken = board_.aim.isTouching();
    step_();
    InputDispatcher::shared().touchEnded(point);
    step_();
    return isTaken;
}

Point Bot::aimPoint(float angle) const {
    // High enough to aim with, and low enough for the widest aim to stay on the screen.
    constexpr float kHeight = 70;
    return toPoint(board_.metrics.pivot) + Point{std::tan(toRadians(angle)) * kHeight, kHeight};
}

} // namespace bot
