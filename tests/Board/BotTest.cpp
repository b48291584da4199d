#include <gtest/gtest.h>

#include <cmath>

#include "KRKit/Resolution/ResValue.h"
#include "engine/core/Object.h"
#include "engine/scene/Layer.h"
#include "tests/Board/BoardStage.h"
#include "tools/bot/Bot.h"

using namespace engine;

namespace {

/// Takes every touch but those near one height.
class CoverWithAGap : public Layer {
public:
    explicit CoverWithAGap(float gap) : gap_(gap) {
        setTouchPriority(-200);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch& touch) override { return std::abs(touch.location.y - gap_) > 10; }

private:
    float gap_;
};

} // namespace

// Once the first page of level 1 has closed, or on a board of level 1 that never asked for it, a touch that does not
// reach the board is no reason to tap where that page's button would be: that place is on the board, and the tap
// would be a shot that the bot neither chose nor counted.
TEST(Bot, OnLevelOneWithoutItsPageARefusedTouchShootsNothing) {
    test::BoardStage stage;
    stage.start({"R R B B", " R B Y"}, {.shots = 5, .level = 1});
    const Board& board = stage.board();
    const RefPtr<CoverWithAGap> cover =
        makeOwned<CoverWithAGap>(board.metrics.windowHeight / 2 - korvane::resNumber(205, 350));
    stage.add(cover.get(), 10);

    const bot::Result result = bot::Bot(board, [&] { stage.step(); }).play();
    EXPECT_EQ(result.outcome, bot::Outcome::Stuck) << result.fault;
    EXPECT_EQ(board.shots.getBubbleTimeNumber(), 5);
}
