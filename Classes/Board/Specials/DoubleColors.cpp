/*
 * Bursts the matched half of a double-colour bubble with a clip, a floating label and points, and
 * then turns a bubble still on the board into a plain one of its other colour. doubleClearColor
 * has to name the matched half beforehand, since it picks the clip, the label and the colour that
 * remains.
 */
#include "Board/Specials/DoubleColors.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/ScoreLabels.h"

using namespace engine;
using namespace engine::actions;

namespace {

const char* burstOf(BubbleColor half) {
    static constexpr const char* kBursts[kPlainColorCount] = {"RedBomb",  "RedBomb",    "YellowBomb",
                                                              "BlueBomb", "PurpleBomb", "GreenBomb"};
    // Plain colours count from 1, so value 3 takes entry 2, YellowBomb; anything else falls back
    // on RedBomb.
    return kBursts[isPlainColor(half) ? toInt(half) - 1 : 0];
}

} // namespace

void DoubleColors::doDoubleBubbleArmature(Bubble& bubble) {
    if (!bubble.isHalfMatched()) return;
    const Point position = board_.page.screenPositionOf(bubble);
    playClip({"DouBubble", burstOf(bubble.doubleClearColor), 0.5f}, board_.layer, position, BoardZ::kShooter);

    const int points = rules::burstPoints(board_.combo.getComboTimes());
    if (Node* label =
            addAt(board_.layer, createScoreLabel(points, bubble.doubleClearColor), position, BoardZ::kFalling)) {
        floatAway(*label, {0.5f, 1, 1.2f});
    }
    board_.combo.addTotalScore(points);
    // One that drops keeps both halves for its fall.
    if (bubble.bubbleState == BubbleState::OnBoard) doDouBombEnd(bubble);
}

void DoubleColors::doDouBombEnd(Bubble& bubble) {
    const BubbleColor matched = std::exchange(bubble.doubleClearColor, BubbleColor::None);
    // A match that is not the left colour counts as the right one.
    bubble.changeColor(matched == bubble.doubleLeftColor ? bubble.doubleRightColor : bubble.doubleLeftColor);
    bubble.removeDoubleSprite();
    bubble.runAction(sequence(fadeIn(0.46f), call([] { playEffect(Sfx::ClearBubble); })));
}
