/*
 * Keeps the list of colours in play and deals the shooter's colours from it. refreshBubbleColors
 * rebuilds the list, and randomColor then draws a number, finds the band that holds it and passes
 * the drawn colour to shrinkBand, so that earlier draws bear on later ones. A preset first colour
 * is handed out once: by drawReadyColor, or on the swap level by drawWaitColor.
 */
#include "Board/Shooter/ColorDraw.h"

#include <utility>

#include "Board/Board.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/core/Random.h"

using engine::contains;
using korvane::KRRandomHelper;

namespace {

constexpr int kLastLevelWithDistinctShots = 4;

/// How many of the lowest lines put their colours in play on the levels that limit them; 0 on the others.
int limitedLines(int level) {
    if (level == 1) return 3;
    return level == 4 ? 2 : 0;
}

} // namespace

BubbleColor randomSpareColor() {
    return static_cast<BubbleColor>(KRRandomHelper::randomIntBetween(toInt(BubbleColor::Red), kPlainColorCount + 1));
}

void ColorDraw::refreshBubbleColors(const engine::Vector<Bubble>& bubbles) {
    bubbleColors_.clear();
    // Taken from the grid, even when the bubbles handed in include some that are flying. The bands
    // are left alone here; randomColor notices when they no longer fit.
    const int lastLine = board_.grid.getLineIndexOfBottomBubble();
    for (const Bubble* bubble : bubbles) updateBubbleColors(lastLine, *bubble);
}

void ColorDraw::updateBubbleColors(int lastLine, const Bubble& bubble) {
    const int limit = limitedLines(board_.currentLevel);
    const int lines = limit > 0 ? limit : board_.metrics.visibleRows();
    if (rules::getLineNumberWithIndex(bubble.index) <= lastLine - lines) return;

    const auto offer = [this](BubbleColor color) {
        if (isPlainColor(color) && !contains(bubbleColors_, color)) bubbleColors_.push_back(color);
    };
    offer(bubble.bubbleColor);
    // On a level with a limit, the two halves of such a bubble do not bring their colours into
    // play.
    if (bubble.is(BubbleColor::DoubleColor) && limit == 0) {
        offer(bubble.doubleLeftColor);
        offer(bubble.doubleRightColor);
    }
}

BubbleColor ColorDraw::randomColor() {
    if (bubbleColors_.empty()) return randomSpareColor();
    if (!rules::bandsFit(bubbleData_, bubbleColors_)) bubbleData_ = rules::makeBands(bubbleColors_);
    const auto count = static_cast<int>(bubbleColors_.size());
    // A single colour needs no draw, and its band is not shrunk.
    if (count == 1) return bubbleColors_.front();

    const int number = KRRandomHelper::randomIntBetween(1, rules::kBandWidth * count + 1);
    for (const rules::BubbleData& band : bubbleData_) {
        if (!band.checkeWhetherIsInArea(number)) continue;
        // Read out before shrinkBand, which is given the same bands that `band` refers into.
        const BubbleColor drawn = band.getKeyColor();
        rules::shrinkBand(bubbleData_, drawn);
        return drawn;
    }
    // Scaled from the generator's range, in double precision so that the last colour is never passed.
    return bubbleColors_[static_cast<int>(static_cast<double>(engine::Random::shared().lrand48()) * 0x1p-31 * count)];
}

BubbleColor ColorDraw::drawOtherColor(BubbleColor unwanted) const {
    std::vector<BubbleColor> others = bubbleColors_;
    std::erase(others, unwanted);
    return others.empty() ? BubbleColor::None : others[KRRandomHelper::randomInt(static_cast<int>(others.size()))];
}

void ColorDraw::dealFirstColorRandom(BubbleColor color) {
    // The first colour can be dealt before randomColor has ever run, when there are no bands yet
    // to shrink.
    if (bubbleData_.empty()) bubbleData_ = rules::makeBands(bubbleColors_);
    rules::shrinkBand(bubbleData_, color);
}

BubbleColor ColorDraw::redrawUnless(BubbleColor drawn, BubbleColor unwanted) {
    // Without this check the loop would never end when the unwanted colour is the only one in
    // play. Draws that are thrown away still count in the bands, since each goes through
    // randomColor.
    const bool hasChoice = std::ranges::any_of(bubbleColors_, [&](BubbleColor color) { return color != unwanted; });
    while (hasChoice && drawn == unwanted) drawn = randomColor();
    return drawn;
}

BubbleColor ColorDraw::drawReadyColor() {
    // While the preset colour is unset, the draw is an ordinary one. On the swap level the preset
    // is only avoided here, not used up, so that drawWaitColor can still find it.
    if (!firstBubbleColor_) return randomColor();
    // The colour that is needed goes to the wait place there, so that the player has to swap.
    if (board_.currentLevel == Hints::kSwapLevel) return redrawUnless(randomColor(), *firstBubbleColor_);
    dealFirstColorRandom(*firstBubbleColor_);
    return *std::exchange(firstBubbleColor_, std::nullopt);
}

BubbleColor ColorDraw::drawWaitColor(std::optional<BubbleColor> handedIn) {
    BubbleColor color = handedIn ? *handedIn : randomColor();
    // During a swap the colour is final, and neither the level nor the tutorial step is looked at.
    if (board_.shooter.getIsSwitchingBubbles()) return color;

    const int step = board_.hints.getPendingHelpStep();
    const Bubble* ready = board_.shooter.getReadyBubble();
    const bool mustDiffer = board_.currentLevel <= kLastLevelWithDistinctShots || step == Hints::kBankShotStep;
    // A colour handed in is exempt from this rule, but the two tutorial steps below replace even
    // that one.
    if (mustDiffer && ready && !handedIn) color = redrawUnless(color, ready->bubbleColor);

    if (step == Hints::kSwapStep && board_.currentLevel == Hints::kSwapLevel && firstBubbleColor_) {
        return *std::exchange(firstBubbleColor_, std::nullopt);
    }
    if (step == Hints::kMagicBallStep) {
        // The bands are told about the forced colour too, as if it had been drawn.
        dealFirstColorRandom(BubbleColor::Blue);
        return BubbleColor::Blue;
    }
    return color;
}

void ColorDraw::checkWaitReadyBubbleColor() {
    // While a finger is down the colours stay as they are, so the bubble being aimed does not
    // change under the player.
    if (board_.aim.isTouching() || board_.animals.getIsEndNoChnageShotBubble() || board_.grid.empty()) return;
    engine::Vector<Bubble> bubbles = board_.grid.getBubbles().values();
    // Flying bubbles are offered as well, so a colour that is held only by them can stay in play.
    for (Bubble* flyer : board_.flyers.getDropFlyBubbles().list()) bubbles.push_back(flyer);
    refreshBubbleColors(bubbles);
    // With an empty list randomColor would hand out spare colours, so the shooter keeps what it
    // has.
    if (bubbleColors_.empty()) return;

    for (const ShooterPlace place : {ShooterPlace::Wait, ShooterPlace::Ready, ShooterPlace::Queue}) {
        Bubble* bubble = board_.shooter.getBubble(place);
        if (bubble && bubble->has(BubbleProps::None) && !contains(bubbleColors_, bubble->bubbleColor)) {
            bubble->changeColor(randomColor());
        }
    }
}
