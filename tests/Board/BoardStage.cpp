/*
 * Runs a real BubbleLayer with this class as its delegate: text becomes a level, the level a
 * layer, and touches and stepped frames play it while the reports are recorded. The layer belongs
 * to one board and is replaced by the next, so references to it or its board must not be kept
 * across open(). Waits are counted in frames of a sixtieth of a second and end in a test failure
 * at their limit, so a stuck board cannot hang the run.
 */
#include "tests/Board/BoardStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Board/Bubble/BubbleFrames.h"
#include "Board/RestCheck.h"
#include "Foundation/Config/LevelCfg.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace test {
namespace {

constexpr int kStepsPerSecond = 60;

// Collects the picture names that the bubbles can ask for. One run of codes, up to the last lock
// piece, is cast to each enum in turn; the set folds repeated names, and the empty name is dropped
// because it cannot name a picture.
std::vector<std::string> bubbleFrames() {
    std::set<std::string> names{"GameLayer/red_1.png", "GameLayer/energy_bar_bg.png",
                                BubbleFrames::named("bubble_guide")};
    for (int code = 0; code <= kLastLockPiece; ++code) {
        const auto kind = static_cast<BubbleColor>(code);
        names.insert({BubbleFrames::getSpriteFrameWithColor(kind), BubbleFrames::getPhysicsFrameSpriteWithColor(kind),
                      BubbleFrames::getSpriteFrameWithBubbleColor(kind), BubbleFrames::getLockPiece(code).frame,
                      BubbleFrames::getBoosterFrame(static_cast<BubbleProps>(code)),
                      BubbleFrames::face(static_cast<BubbleOpenCloseStatus>(code))});
    }
    names.erase("");
    return {names.begin(), names.end()};
}

} // namespace

BoardStage::BoardStage(Size frame) : Stage(frame) {
    // Fitted anew, since a stage of another frame may have come first in this process.
    auto* fit = korvane::KRResolutionHelper::sharedResolutionHelper();
    // The order matters: the view and the size of the blank pictures both use the result of this
    // fit. At a content scale of 2 the pictures are 87.5 a side.
    fit->fitResolution();
    View::shared().setDesignSize(fit->getDesignResolution());
    View::shared().setContentScale(fit->getFitContentScale());
    package_.writeSheet("Bubbles.plist", bubbleFrames(), Size{43.75f, 43.75f} * fit->getFitContentScale());
    SpriteFrameCache::shared().addSheet("Bubbles.plist");
    // The layer is looked up in every frame, so the callback follows a replaced board and does
    // nothing before the first one.
    scene()->schedule("board", 0, [this](float dt) {
        if (layer_) layer_->update(dt);
    });
}

BoardStage::~BoardStage() {
    // The callback holds this object and the layer reports to it, so both are detached while the
    // members still exist.
    scene()->unscheduleAll();
    scene()->removeAllChildren();
}

LevelCfg* BoardStage::makeLevel(const BoardRows& rows, const BoardSetup& setup) {
    LevelCfg* level = LevelCfg::create(Dictionary::create());
    writeLayout(rows, *level);
    int animals = 0;
    // The letter A stands for nothing but an animal, so counting it is enough: "A . A" gives a
    // goal of two and dragon mode.
    for (const std::string& row : rows) animals += static_cast<int>(std::ranges::count(row, 'A'));
    level->setAnimals(animals);
    level->setGameMode(animals > 0 ? GameMode::Dragon : GameMode::Bubble);
    level->setBubbleOrTime(setup.shots);
    level->setIsContainInitColor(true);
    level->setFirstBubble(setup.firstBubble);
    level->setHelpStep(setup.helpStep);
    level->setHelpType(setup.helpStep != 0 ? 2 : 0);
    return level;
}

void BoardStage::open(LevelCfg* level, const BoardSetup& setup) {
    if (layer_) layer_->removeFromParent();
    reports = {};
    // Stored before the layer is created, since it can ask its delegate for them from then on.
    gameMode_ = level->getGameMode();
    animals_ = level->getAnimals();
    animalsArrived_ = 0;
    // Pinned before the layer exists, so that whatever it draws while being built repeats from run
    // to run.
    Random::shared().pinSeed(setup.seed);

    layer_ = add(BubbleLayer::createWithLevelCfg(this, setup.level, level));
    for (const BoostType boost : setup.startBoosters) layer_->beginWithBoosterEffect(boost);
    layer_->doMoveStepsWithBottomBubble();
}

void BoardStage::start(const BoardRows& rows, const BoardSetup& setup) {
    open(makeLevel(rows, setup), setup);
    // Gives up after 3600 frames, a minute of play.
    for (int frame = 0; frame < 60 * kStepsPerSecond && !layer_->getIsReady(); ++frame) step();
    ASSERT_TRUE(layer_->getIsReady());
}

void BoardStage::doGameLayerAction(GameLayerAction action) {
    reports.actions.push_back(action);
    // The end of the intro is answered at once in the scene's place; other actions are only
    // recorded.
    if (action == GameLayerAction::IntroFinished) layer_->doShotBubbleActionCallBack();
}

void BoardStage::addAnimals(Point) {
    constexpr float kFlightToGoal = 0.8f;
    board().runLater(kFlightToGoal, [this] {
        if (++animalsArrived_ != animals_) return;
        // Only the last arrival gets here. While a shot is still moving the save is just noted on
        // the layer; otherwise it is completed now.
        layer_->getMovingBubble() ? layer_->setIsAnimalSaveComplete(true) : layer_->animalSaveComplete();
    });
}

void BoardStage::load(BubbleColor color) {
    ASSERT_TRUE(layer_->getReadyBubble());
    layer_->getReadyBubble()->changeColor(color);
}

Point BoardStage::aimPoint(float angle) const {
    // High enough to aim with, and clear of the shooter.
    constexpr float kHeight = 50;
    // Zero is straight up and positive angles lean right. At 45 degrees the point is 50 to the
    // side, at 78 about 235.
    return toPoint(board().metrics.pivot) + Point{std::tan(toRadians(angle)) * kHeight, kHeight};
}

// Asks the rules for the marked cell without touching the screen, in steps of a quarter degree up
// to 74.75 on either side.
void BoardStage::shootAt(int cell) {
    // Outwards from straight up, so that the first fit is the most direct.
    for (int quarter = 0; quarter < 4 * 75; ++quarter) {
        for (const float angle : {quarter / 4.0f, -quarter / 4.0f}) {
            const auto marks = [&](float aim) {
                return rules::checkWhetherPointTouchBubble(board().view(), aim, board().guide.getIsLongLine())
                           .guideBubbleIndex == cell;
            };
            // The neighbours at 0.05 degrees must mark the cell too, so that a slight rounding of
            // the touch cannot tip the shot into another cell.
            if (marks(angle) && marks(angle - 0.05f) && marks(angle + 0.05f)) return shoot(angle);
        }
    }
    ADD_FAILURE() << "no aim reaches cell " << cell << " of " << testing::PrintToString(rows());
}

void BoardStage::play(BubbleColor color, int cell) {
    load(color);
    shootAt(cell);
    settle();
}

void BoardStage::waitForLanding() {
    const auto isFlying = [this] {
        // A shot that has burst and left the layer counts as landed too.
        return layer_->getMovingBubble() && layer_->getMovingBubble()->bubbleState == BubbleState::Flying;
    };
    for (int frame = 0; frame < 10 * kStepsPerSecond && isFlying(); ++frame) step();
    EXPECT_FALSE(isFlying());
}

void BoardStage::settle() {
    std::string unrest;
    int restingSteps = 0;
    for (int frame = 0; frame < 60 * kStepsPerSecond; ++frame) {
        step();
        log_.lines.clear();
        const std::string now = checkAtRest(board());
        // Keeps the last reason, as the board may happen to be at rest in the final frame.
        if (!now.empty()) unrest = now;
        restingSteps = now.empty() ? restingSteps + 1 : 0;
        // More than 60 restful frames in a row are needed, and one restless frame starts the count
        // again. A pause of up to a second between two effects therefore does not end the wait.
        if (restingSteps > kStepsPerSecond) return;
    }
    ADD_FAILURE() << "the board does not come to rest: " << unrest << "\n" << testing::PrintToString(rows());
}

} // namespace test
