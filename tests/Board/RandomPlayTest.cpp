// Most faults of the board lie where kinds meet, and on the last shot. To search further than the fixed sample, set
// TARNWICK_BOARDS to a range of seeds, such as 1000-5000, best under the sanitizers.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Board/RestCheck.h"
#include "tests/Board/BoardStage.h"
#include "tests/Board/RandomBoard.h"
#include "tools/bot/Bot.h"

namespace {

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
        }
        ADD_FAILURE() << "it neither takes a shot nor ends: " << checkAtRest(stage_.board()) << describe();
        return false;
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
