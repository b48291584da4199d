#pragma once

#include "Board/Rules/Cells.h"
#include "Foundation/GameCodes.h"

/// Where a bubble is in its life.
enum class BubbleState { Ready = 1, Flying, OnBoard, Leaving };

/// Who put the props on a bubble of the shooter.
enum class PropsFrom { Plain = 0, Free, BoosterBar };

/// What the searches, the landing and the clearing have decided about a bubble.
enum class BubbleAction {
    Matched = 0,
    Drop = 1,
    BombPending = 2,
    Blasted = 3,
    ColorMatched = 4,
    Resting = 5,
    None = 10,
    LightBombPending = 11,
    KnockedOff = 12,
    IceCracked = 13,
    HalfCleared = 15,
};

/// How many more shots a black hole swallows.
enum class BlackHoleLevel { Gone = 0, Ready, New };

/// The face of a bubble that opens and closes after every shot.
enum class BubbleOpenCloseStatus { None = 0, Open, Closed };

/// Lock codes: 0 is none, then padlocks, the middles of chains, and their ends.
inline constexpr int kLastPadlock = 21;
inline constexpr int kLastChainMiddle = 27;
inline constexpr int kLastLockPiece = 39;

/// The strength of layered ice: 3 when new, one less for each thaw, and it bursts at 0.
using LimitIcePropLevel = int;
inline constexpr LimitIcePropLevel kFullIceLevel = 3;

/// Three more, one more or one fewer.
constexpr bool givesShots(BubbleColor kind) {
    return kind == BubbleColor::ThreeMoreShots || kind == BubbleColor::OneMoreShot || kind == BubbleColor::OneFewerShot;
}

/// Everything that the rules know about one bubble. Bubble adds how it looks.
struct BubbleModel {
    BubbleColor bubbleColor = BubbleColor::None;
    BubbleProps bubbleProps = BubbleProps::None;
    BubbleState bubbleState = BubbleState::OnBoard;
    BubbleAction bubbleAction = BubbleAction::None;
    PropsFrom propsFrom = PropsFrom::Plain;
    /// Its cell, which it remembers after it has left the grid.
    int index = rules::kNoCell;

    /// The drop test found that it hangs.
    bool isFound = false;
    /// It is about to be cleared, so nothing hangs from it.
    bool isClear = false;
    /// It has been taken off the goal counter.
    bool isDealClearNumber = false;
    /// It is leaving and needs no more steps: its falling body exists, or the shot has reached it.
    bool oufOfBound = false;
    /// Its burst has begun, so no other clear can take it.
    bool isPopping = false;
    bool isShock = false;
    /// The shots that were left when its wobble began.
    int shockShotNumber = 0;

    // A shot.
    bool isMovingBubble = false;
    int toBeTouchIndex = rules::kNoCell;
    /// The cell of the bubble that it met; none when it entered the top row.
    int magicalTouchIndex = rules::kNoCell;
    bool isHitLeftWall = false;
    bool isHitRightWall = false;
    /// It knocked something off on its way, so its landing has to test what still hangs.
    bool isPassedThrough = false;
    /// A thorn popped it; it earns nothing.
    bool isThornBomb = false;

    // Covers.
    int bubbleLockProps = 0;
    bool isWaitForLockBomb = false;
    LimitIcePropLevel limitIceLevel = kFullIceLevel;
    BubbleOpenCloseStatus openCloseStatus = BubbleOpenCloseStatus::None;
    bool isOpenCloseChange = false;
    bool isOpenCloseWait = false;

    // Kinds that go off, each at most once.
    bool haveDoBomb = false;
    bool isLightBubbleBomb = false;
    bool isRocketBomb = false;
    bool isQuimbsBomb = false;
    bool isCloudBomb = false;
    /// How many steps along the line of a rocket it lies, or -1.
    int rocketBombIndex = -1;

    // Bubbles that move between cells: flyers, and those carried by a ring.
    bool isNotToFly = false;
    bool isFlyingToIndex = false;
    bool isDoingWaitAnimation = false;
    bool isAroundNotMove = false;
    int aroundCenterIndex = rules::kNoCell;
    int tempIndex = rules::kNoCell;

    // Kinds that change.
    bool isChangingAddLess = false;
    BlackHoleLevel blackHoleLevel = BlackHoleLevel::New;
    BubbleColor giftToColor = BubbleColor::None;
    BubbleColor doubleLeftColor = BubbleColor::None;
    BubbleColor doubleRightColor = BubbleColor::None;
    /// The half that the current clear has matched.
    BubbleColor doubleClearColor = BubbleColor::None;

    /// Whether it is any of these kinds, or has any of these props.
    template <class... More>
    bool is(BubbleColor kind, More... more) const {
        return bubbleColor == kind || ((bubbleColor == more) || ...);
    }
    template <class... More>
    bool has(BubbleProps props, More... more) const {
        return bubbleProps == props || ((bubbleProps == more) || ...);
    }

    /// Whether it is this colour, or a double-colour bubble with such a half.
    bool showsColor(BubbleColor color) const {
        return is(BubbleColor::DoubleColor) ? doubleLeftColor == color || doubleRightColor == color : is(color);
    }
    bool checkWhetherIsRocketBubble() const { return isRocket(bubbleColor); }
    bool isHalfMatched() const { return is(BubbleColor::DoubleColor) && doubleClearColor != BubbleColor::None; }
    /// Energy, fire, lightning and the magic ball act by their props alone and match no colour.
    bool hasBlastProps() const {
        return has(BubbleProps::Energy, BubbleProps::Fire, BubbleProps::Lightning, BubbleProps::MagicBall);
    }

    bool hasPadlock() const { return bubbleLockProps > 0 && bubbleLockProps <= kLastPadlock; }
    bool hasChain() const { return bubbleLockProps > kLastPadlock; }
    bool isClosed() const { return openCloseStatus == BubbleOpenCloseStatus::Closed; }
    /// Whether it can be matched or set off: it is neither chained nor closed.
    bool checkWhetherBoundBubble() const { return !hasChain() && !isClosed(); }
};
