// Most faults of the board lie where kinds meet, and on the last shot. To search further than the fixed sample, set
// TARNWICK_BOARDS to a range of seeds, such as 1000-5000, best under the sanitizers.
//
// Hasty play shoots into whatever is still going on, so every frame of it is watched: no shot may pass through a
// bubble, and no bubble may be left hanging from nothing where the drop test would have let it fall. 1-1500 is a
// search of about a minute.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "Board/RestCheck.h"
#include "engine/core/Log.h"
#include "tests/Board/BoardStage.h"
#include "tests/Board/RandomBoard.h"
#include "tools/bot/Bot.h"

namespace {

float distanceToSegment(rules::Vec2 point, rules::Vec2 from, rules::Vec2 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = dx * dx + dy * dy;
    const float along =
        length > 0 ? std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / length, 0.0f, 1.0f) : 0;
    return rules::distance(point, {from.x + along * dx, from.y + along * dy});
}

/// Follows the shot in flight from frame to frame, and finds the bubbles that it passes through.
class ShotWatch {
public:
    /// Empty, or the first bubble that the last frame's move came within a radius of.
    std::string check(const Board& board) {
        const Bubble* shot = board.shot.getMovingBubble();
        if (!shot || shot->bubbleState != BubbleState::Flying) {
            shot_ = nullptr;
            return {};
        }
        const rules::Vec2 now{shot->getPositionX(), shot->getPositionY()};
        const rules::Vec2 from = shot == shot_ && isStraight(board, now) ? last_ : now;
        shot_ = shot;
        last_ = now;

        for (const auto& [index, bubble] : board.grid.getBubbles()) {
            // A shot may take an occupied cell, and fire flies through a chain to take its cell.
            if (index == shot->toBeTouchIndex || (shot->has(BubbleProps::Fire) && bubble->hasChain())) continue;
            const engine::Point centre = board.page.centreOf(index);
            const float gap = distanceToSegment({centre.x, centre.y}, from, now);
            if (gap < board.metrics.radius) {
                return engine::format("a shot of kind %d passes %.1f points from the centre of %d, on its way to %d",
                                      toInt(shot->bubbleColor), gap, index, shot->toBeTouchIndex);
            }
        }
        return {};
    }

private:
    /// Whether the last frame's move was one straight line, without a bounce.
    bool isStraight(const Board& board, rules::Vec2 now) const {
        const float step = board.metrics.flightSpeed * rules::kFrameTime;
        return std::abs(rules::distance(last_, now) - step) < 0.01f * step;
    }

    const Bubble* shot_ = nullptr;
    rules::Vec2 last_;
};

/// Finds bubbles that hang from nothing where the drop test should have let them fall. That test looks no higher than
/// eight lines above the highest bubble that a clear takes, ice aside, so what reaches eight lines above a bubble that
/// has left its cell may stay; so may what hung from a bubble that leaves without a test: a Quimbs bubble, a paint
/// bubble, or one that gives shots.
class HangWatch {
public:
    /// Notes the cells that bubbles take in this frame.
    void note(const BubbleGrid& grid) {
        for (const auto& [index, bubble] : grid.getBubbles()) {
            seen_.insert_or_assign(index, Seen{bubble, bubble->bubbleColor, bubble->has(BubbleProps::Ice)});
        }
    }

    /// Empty, or the cells left hanging since the last check. Only for a board on which nothing is left to clear.
    std::string check(const BubbleGrid& grid) {
        const std::set<int> loose = findLoose(grid);
        int highestLeft = 0;
        std::set<int> leftUntested;
        for (const auto& [cell, seen] : seen_) {
            if (grid.at(cell) == seen.bubble) continue;
            if (!seen.isIce) highestLeft = std::max(highestLeft, rules::getLineNumberWithIndex(cell));
            if (seen.kind == BubbleColor::Quimbs || seen.kind == BubbleColor::Paint || givesShots(seen.kind)) {
                leftUntested.insert(cell);
            }
        }

        std::string fault;
        for (const std::vector<int>& cluster : clustersOf(grid, loose)) {
            const bool isNew = std::ranges::any_of(cluster, [this](int cell) { return !loose_.contains(cell); });
            const bool reachesHigh = rules::getLineNumberWithIndex(cluster.front()) <= highestLeft - kLinesTested;
            const bool hungUntested = std::ranges::any_of(cluster, [&](int cell) {
                return std::ranges::any_of(rules::setNear(cell), [&](int near) { return leftUntested.contains(near); });
            });
            if (!isNew || reachesHigh || hungUntested) continue;
            for (const int cell : cluster) fault += " " + std::to_string(cell);
        }
        loose_ = loose;
        seen_.clear();
        note(grid);
        return fault;
    }

private:
    static constexpr int kLinesTested = 8;

    struct Seen {
        const Bubble* bubble;
        BubbleColor kind;
        bool isIce;
    };

    /// The bubbles that hang neither from the top row nor from a cloud.
    static std::set<int> findLoose(const BubbleGrid& grid) {
        std::vector<int> waiting;
        for (const auto& [index, bubble] : grid.getBubbles()) {
            if (index <= rules::kLongRowEnd || bubble->is(BubbleColor::Cloud)) waiting.push_back(index);
        }
        std::set<int> held;
        spread(grid, waiting, held);
        std::set<int> loose;
        for (const auto& [index, bubble] : grid.getBubbles()) {
            if (!held.contains(index)) loose.insert(index);
        }
        return loose;
    }

    /// Each from its highest cell down.
    static std::vector<std::vector<int>> clustersOf(const BubbleGrid& grid, const std::set<int>& cells) {
        std::vector<std::vector<int>> clusters;
        std::set<int> done;
        for (const int cell : cells) {
            if (done.contains(cell)) continue;
            std::vector<int> waiting{cell};
            std::set<int> cluster;
            spread(grid, waiting, cluster);
            done.insert(cluster.begin(), cluster.end());
            clusters.emplace_back(cluster.begin(), cluster.end());
        }
        return clusters;
    }

    static void spread(const BubbleGrid& grid, std::vector<int>& waiting, std::set<int>& reached) {
        while (!waiting.empty()) {
            const int cell = waiting.back();
            waiting.pop_back();
            if (!reached.insert(cell).second) continue;
            for (const int near : rules::setNear(cell)) {
                if (grid.at(near)) waiting.push_back(near);
            }
        }
    }

    std::map<int, Seen> seen_;
    std::set<int> loose_;
};

/// One seeded board, played to its end.
class RandomGame {
public:
    RandomGame(test::BoardStage& stage, int seed) : stage_(stage), random_(seed) {
        // Neighbouring seeds begin alike.
        random_.srand48(random_.lrand48());
        test::BoardSetup setup{.shots = 1 + below(20), .seed = seed};
        for (const BoostType boost : {BoostType::LongAim, BoostType::SuperShooter, BoostType::FullEnergy}) {
            if (below(3) == 0) setup.startBoosters.push_back(boost);
        }
        stage.start(test::makeRandomBoard(random_), setup);
    }

    /// The bot lets the board come to rest after every shot, and holds it to checkAtRest.
    void playCalmly() {
        while (waitForShooter()) {
            armSometimes();
            const bot::Orders orders{.skill = {.aimError = 3}, .seed = random_.lrand48(), .shotLimit = 1};
            const bot::Result result = bot::Bot(
                                           stage_.board(), [this] { stage_.step(); }, orders)
                                           .play();
            ASSERT_NE(result.outcome, bot::Outcome::Stuck) << result.fault << describe();
        }
    }

    /// Shoots anywhere as soon as the board takes a touch, into whatever is still going on.
    void playHastily() {
        isWatched_ = true;
        while (waitForShooter()) {
            armSometimes();
            stage_.shoot(below(1400) / 10.0f - 70);
        }
    }

    void expectOneEnd() {
        stage_.settle();
        EXPECT_EQ(stage_.reports.wins + stage_.reports.losses, 1) << describe();
    }

private:
    int below(int count) { return random_.lrand48() % count; }

    /// False when the level has ended instead.
    bool waitForShooter() {
        constexpr int kPatienceFrames = 60 * 60;
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            if (stage_.reports.wins + stage_.reports.losses > 0) return false;
            if (stage_.board().aim.canAim() && !stage_.board().animals.getIsEndNoChnageShotBubble()) {
                beforeShot_ = stage_.rows();
                return true;
            }
            stage_.step();
            if (isWatched_) {
                const std::string fault = shotWatch_.check(stage_.board());
                EXPECT_EQ(fault, "") << describe();
                checkHanging();
            }
        }
        ADD_FAILURE() << "it neither takes a shot nor ends: " << checkAtRest(stage_.board()) << describe();
        return false;
    }

    /// Once nothing is left that could still clear or drop a bubble.
    void checkHanging() {
        const Board& board = stage_.board();
        hangWatch_.note(board.grid);
        const bool isQuiet = !board.shot.getMovingBubble() && board.knockedOff.empty() &&
                             board.flow.getPropsActionNumber() == 0 && board.clouds.getCloudBombCout() == 0 &&
                             !board.isBusy();
        if (!isQuiet) return;
        EXPECT_EQ(hangWatch_.check(board.grid), "") << "hanging from nothing" << describe();
    }

    void armSometimes() {
        constexpr BoostType kBar[] = {BoostType::Color, BoostType::Fire, BoostType::Lightning, BoostType::MagicBall};
        if (below(5) != 0 || stage_.layer().getReadyBubbleProps() != BoostType::None) return;
        stage_.layer().useBooster(kBar[below(std::size(kBar))]);
        stage_.wait(0.3f);
    }

    std::string describe() const {
        std::string text = "\nbefore the last shot:";
        for (const std::string& row : beforeShot_) text += "\n" + row;
        text += "\nafter it:";
        for (const std::string& row : stage_.rows()) text += "\n" + row;
        return text;
    }

    test::BoardStage& stage_;
    engine::Random random_;
    test::BoardRows beforeShot_;
    bool isWatched_ = false;
    ShotWatch shotWatch_;
    HangWatch hangWatch_;
};

void playBoards(void (RandomGame::*play)()) {
    // Besides the fixed sample, the boards of longer searches that once found a fault.
    std::vector<int> seeds{23337, 139449};
    int first = 1;
    int last = 40;
    if (const char* range = std::getenv("TARNWICK_BOARDS")) {
        ASSERT_EQ(std::sscanf(range, "%d-%d", &first, &last), 2);
        seeds.clear();
    }
    for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);

    test::BoardStage stage;
    for (const int seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomGame game(stage, seed);
        (game.*play)();
        game.expectOneEnd();
    }
}

TEST(RandomBoards, ComeToRestAfterEveryShotAndEndOnce) {
    playBoards(&RandomGame::playCalmly);
}

TEST(RandomBoards, EndOnceUnderHastyShots) {
    playBoards(&RandomGame::playHastily);
}

} // namespace
