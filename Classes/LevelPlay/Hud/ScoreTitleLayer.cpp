/*
 * Shows the score with its star bar on the left and the remaining goal on the right of the title
 * bar. Both panels are built outside its edges and slide in on showScoreAndGoalLayer.
 * refreshTitleLayerWithScore sets the target, moves the bar at once and reports newly reached
 * stars to the delegate, while update lets the number catch up over the following frames. The gold
 * star appears only when collectStarCallBack is called, separately from that report.
 */
#include "LevelPlay/Hud/ScoreTitleLayer.h"

#include <algorithm>

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Config/LevelEditManager.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/Hud/HelpShadow.h"
#include "LevelPlay/Hud/ScoreTitleDelegate.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressBar.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

// The number changes on every third frame and covers a gain in about ten changes, so in roughly
// thirty frames.
constexpr int kFramesPerCount = 3;
constexpr int kCountsPerChange = 10;

enum BarZ { kFillZ = 1, kOverFillZ = 2 };

std::string frame(const std::string& name, bool isHard = false) {
    return "ScoreTitleLayer/" + name + (isHard ? "_hard.png" : ".png");
}

KRLabelSpriteFrame* addCounter(Node* panel, const std::string& text, Point position) {
    auto* label = KRLabelSpriteFrame::create(text, "ScoreTitleLayer/score_", "GameLayer/ScoreTitleLayer.pvr.ccz");
    label->setAnchorPoint(kAnchorCenter);
    label->setCharacterOffset({-3, 0});
    return ui::put(panel, label, position);
}

// The other action runs beside the 0.2 second swell; settling back takes another 0.3.
Action* swellAndSettle(Action* meanwhile = delay(0)) {
    return sequence(spawn(scaleTo(0.2f, 1.5f), meanwhile), sineOut(scaleTo(0.3f, 1)));
}

} // namespace

ScoreTitleLayer* ScoreTitleLayer::createWithLevelDelegate(int level, ScoreTitleDelegate* delegate) {
    return engine::create<ScoreTitleLayer>(&ScoreTitleLayer::initWithLevelDelegate, level, delegate);
}

// The scores, mode and animals must be read before the panels are built from them. Outside Dragon
// mode the goal panel asks the delegate for its bubble number right here, so the delegate must be
// able to answer already.
bool ScoreTitleLayer::initWithLevelDelegate(int level, ScoreTitleDelegate* delegate) {
    art_.addSheet("GameLayer/ScoreTitleLayer.plist");
    delegate_ = delegate;

    const LevelCfg* cfg = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level);
    stars_[0].score = cfg->getOneStarScore();
    stars_[1].score = cfg->getTwoStarScore();
    stars_[2].score = cfg->getThreeStarScore();
    gameMode_ = cfg->getGameMode();
    totalAnimals_ = cfg->getAnimals();

    setIgnoreAnchorForPosition(false);
    setContentSize(resSize({768, 84}, {1536, 168}));
    ui::putCentered(this, frame("title_bg"));
    addScorePanel(cfg->getIsHardMode());
    addGoalPanel(cfg->getIsHardMode());
    return true;
}

void ScoreTitleLayer::addScorePanel(bool isHard) {
    scorePanel_ = ui::putCentered(this, frame("starscore_bg", isHard));
    scorePanel_->setAnchorPoint({0, 0.5f});
    // Anchored at its left edge, the panel waits one full width outside the bar.
    scorePanel_->setPositionX(-scorePanel_->getContentSize().width);
    scoreLabel_ = addCounter(scorePanel_, "0", resPoint({95, 37}, {288, 59}));

    Node* bar = ui::put(scorePanel_, frame("score_bar_bg", isHard), resPoint({340, 37}, {690, 59}));
    progress_ = ui::put(bar, ProgressBar::create(ui::picture(frame("score_bar"))), bar->getContentCenter(), kFillZ);
    // Together these two make the bar grow from its left end and in width only.
    progress_->setMidpoint({0, 0});
    progress_->setBarChangeRate({1, 0});
    ui::putCentered(bar, frame("score_bar_light"), resNumber(8, 12), kOverFillZ);
    addStars(bar);
}

void ScoreTitleLayer::addStars(Node* bar) {
    const Size size = bar->getContentSize();
    for (Star& star : stars_) {
        // A star stands where the bar will be when its score is reached: with 1000, 2000 and 4000
        // points the first two stand at a quarter and a half.
        Point place{partOfBar(star.score) * size.width, size.height / 2};
        // The last star marks the full bar, so it is drawn in a little from the end and needs no
        // dividing line.
        if (&star == &stars_.back()) {
            place.x = size.width - resNumber(6, 10);
        } else {
            ui::put(bar, frame("score_bar_line"), place - Point{resNumber(2, 2), 0}, kOverFillZ);
        }
        place.y += resNumber(10, 20);
        star.gray = ui::put(bar, frame("star_gray"), place, kOverFillZ);
        star.gold = ui::put(bar, frame("star_gold"), place, kOverFillZ);
        star.gold->setVisible(false);
    }
}

void ScoreTitleLayer::addGoalPanel(bool isHard) {
    goalPanel_ = ui::putCentered(this, frame("goal_bg", isHard));
    goalPanel_->setAnchorPoint({1, 0.5f});
    goalPanel_->setPositionX(getContentSize().width + goalPanel_->getContentSize().width);

    const char* icon = gameMode_ == GameMode::Dragon ? "mode_dragon" : "mode_bubble";
    modeIcon_ = ui::put(goalPanel_, frame(icon), resPoint({48, 46}, {74, 76}));
    goalLabel_ = addCounter(goalPanel_, goalText(), resPoint({137, 48}, {230, 76}));
    // Lies on the label's spot, transparent and shrunk to nothing, until showCheckSprite swells
    // it.
    tick_ = ui::put(goalPanel_, frame("check"), goalLabel_->getPosition());
    tick_->setOpacity(0);
    tick_->setScale(0);
}

void ScoreTitleLayer::showScoreAndGoalLayer() {
    // Only the first call slides the panels in.
    if (std::exchange(arePanelsShown_, true)) return;
    const float middle = getContentCenter().y;
    scorePanel_->runAction(sineOut(moveTo(0.6f, {0, middle})));
    goalPanel_->runAction(sineOut(moveTo(0.6f, {getContentSize().width, middle})));
}

// The three star score is the full bar, and anything above it stays at 1. A full score of zero
// gives an empty bar instead of a division by zero.
float ScoreTitleLayer::partOfBar(int score) const {
    const int full = stars_.back().score;
    return full > 0 ? std::clamp(static_cast<float>(score) / full, 0.0f, 1.0f) : 0;
}

void ScoreTitleLayer::refreshTitleLayerWithScore(int score) {
    // Counting starts from the previous target, even if the number hadn't got there yet. From 100
    // to 250 the step is 15, and the label runs 100, 115, 130 and so on.
    shownScore_ = std::exchange(targetScore_, score);
    countUpStep_ = (targetScore_ - shownScore_) / kCountsPerChange;
    scoreLabel_->setString(std::to_string(shownScore_));
    progress_->setPercentage(partOfBar(score) * 100);

    // starNumbers_ is also the index of the next star, and it only grows here, so no star is
    // reported twice. With stars at 1000, 2000 and 4000, a jump from 900 to 2500 reports star 1
    // with order 0 and star 2 with order 1.
    for (int order = 0; starNumbers_ < kStars && score >= stars_[starNumbers_].score; ++order) {
        delegate_->collectStar(++starNumbers_, order);
    }
}

void ScoreTitleLayer::update(float) {
    if (shownScore_ >= targetScore_ || ++framesCounted_ % kFramesPerCount != 0) return;
    // Single points finish what the whole-number division left over. A gain of 57 has a step of 5:
    // ten steps leave 7, which are then counted one by one. A gain below ten has a step of 0 and
    // relies on this too.
    shownScore_ += targetScore_ - shownScore_ < kCountsPerChange ? 1 : countUpStep_;
    scoreLabel_->setString(std::to_string(shownScore_));
}

// The index counts from 1. The gray star is hidden only after the gold one has settled, so the
// place doesn't look empty meanwhile.
void ScoreTitleLayer::collectStarCallBack(int index) {
    const Star& star = stars_.at(index - 1);
    star.gold->setVisible(true);
    star.gold->setScale(1.1f);
    star.gold->runAction(sequence(swellAndSettle(), call([gray = star.gray] { gray->setVisible(false); })));
}

// Lifts a score below the first star up to it, by the usual path, so the star is reported as well.
// The result tells whether the score was raised.
bool ScoreTitleLayer::addStarToOne() {
    if (targetScore_ >= getStarScoreOne()) return false;
    refreshTitleLayerWithScore(getStarScoreOne());
    return true;
}

// Dragon levels read like "2/5", arrived out of all; the others show the bubbles left.
std::string ScoreTitleLayer::goalText() const {
    if (gameMode_ != GameMode::Dragon) return std::to_string(delegate_->getBubbleNumber());
    return std::to_string(animalsArrived_) + "/" + std::to_string(totalAnimals_);
}

void ScoreTitleLayer::refreshGoalLabel() {
    goalLabel_->setString(goalText());
    if (gameMode_ == GameMode::Dragon && animalsArrived_ >= totalAnimals_) showCheckSprite();
}

void ScoreTitleLayer::showCheckSprite() {
    // The hidden label doubles as the mark that the tick was shown, so later calls don't replay
    // it.
    if (!goalLabel_->isVisible()) return;
    goalLabel_->setVisible(false);
    tick_->runAction(swellAndSettle(fadeIn(0.2f)));
}

void ScoreTitleLayer::addCurrentAnimals() {
    // Counts departures, apart from animalsArrived_, which the label shows. The equality reports
    // the last animal once, even if more calls follow.
    if (++animalsUnderWay_ == totalAnimals_) delegate_->doAnimalSaveComplete();
}

// An index outside 1 to kStars gives the mode icon. The point is the node's place at this moment,
// so it is still moving while the panels slide in.
Point ScoreTitleLayer::getStarPointWithIndex(int index) const {
    const Node* node = index >= 1 && index <= kStars ? stars_[index - 1].gold : modeIcon_;
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// Calling this again adds no second shade, so the bar doesn't get darker.
void ScoreTitleLayer::createHelpShadowLayer() {
    help_shadow::add(*this, getContentSize());
}

void ScoreTitleLayer::removeHelpShadowLayer() {
    help_shadow::remove(*this);
}
