/*
 * Answers questions about a bubble's look from constant tables: which frame to show, how a lock
 * piece lies and what colours the sparks have. Nothing here changes at run time, so calls may come
 * in any order. For most pictures lookUp turns a kind or props into a bare name or a fallback, and
 * bubbleNamed and named wrap that into the full frame name. Lock pieces go by a number instead,
 * and getLockPiece gathers their four properties.
 */
#include "Board/Bubble/BubbleFrames.h"

#include <utility>

#include "engine/core/Containers.h"

namespace BubbleFrames {
namespace {

using enum BubbleColor;

// The first matching row wins, and a key without a row yields the fallback. Key and Value are
// deduced from the table and the arguments together, so their types must agree exactly.
template <class Key, class Value, std::size_t N>
Value lookUp(const std::pair<Key, Value> (&table)[N], Key key, Value otherwise) {
    for (const auto& row : table) {
        if (row.first == key) return row.second;
    }
    return otherwise;
}

// Bare names, completed by bubbleNamed: Wood2 gives wood_2 and so BubbleLayer/bubble_wood_2.png.
constexpr std::pair<BubbleColor, const char*> kBoardPictures[] = {
    {None, "black"},
    {Pink, "pink"},
    {Red, "red"},
    {Yellow, "yellow"},
    {Blue, "blue"},
    {Purple, "purple"},
    {Green, "green"},
    {Stone, "stone"},
    {Hollow, "none"},
    {Animal, "dragon"},
    {FreedAnimal, "no_dragon"},
    {LightBomb, "light_1"},
    {Wood1, "wood_1"},
    {Wood2, "wood_2"},
    {Wood3, "wood_3"},
    {Bomb, "bomb"},
    {ThreeMoreShots, "add3"},
    {RingRight, "aroundright"},
    {RingLeft, "aroundleft"},
    {Thorn, "thorn"},
    {Rocket0, "rocket_down"},
    {Rocket60, "rocket_down"},
    {Rocket120, "rocket_down"},
    {Rocket180, "rocket_down"},
    {Quimbs, "quimbs"},
    {OneMoreShot, "add"},
    {OneFewerShot, "less"},
    {Copy, "copy"},
    {Paint, "paint"},
    {BlackHole, "blackhole"},
    {Gift, "gift"},
    {DoubleColor, "gift"},
};

// Lists only kinds that look different as falling bodies. The rest fall back to the board's
// picture: RingLeft falls as aroundleft_small, while Blue has no row and stays blue.
constexpr std::pair<BubbleColor, const char*> kFallingPictures[] = {
    {ThreeMoreShots, "add3bubble"}, {RingRight, "aroundright_small"}, {RingLeft, "aroundleft_small"},
    {OneMoreShot, "add1bubble"},    {OneFewerShot, "less1bubble"},    {DoubleColor, "red"},
};

// Pink needs no row, because ranpink is the fallback. Any other kind missing here shows ranpink
// too, not its picture from the board.
constexpr std::pair<BubbleColor, const char*> kChangingPictures[] = {
    {Red, "ranred"},     {Yellow, "ranyell"},  {Blue, "ranblue"},      {Purple, "ranpur"},
    {Green, "rangreen"}, {OneMoreShot, "add"}, {OneFewerShot, "less"},
};

// Props missing here yield an empty name, which tells Bubble::initWithColorAndProps to use the
// kind's picture.
constexpr std::pair<BubbleProps, const char*> kBoosterPictures[] = {
    {BubbleProps::Color, "color_1"},         {BubbleProps::Energy, "energy_1"},     {BubbleProps::Fire, "fire_1"},
    {BubbleProps::Lightning, "lightning_1"}, {BubbleProps::MagicBall, "magical_1"},
};

std::string bubbleNamed(const std::string& name) {
    return named("bubble_" + name);
}

const char* boardPicture(BubbleColor kind) {
    return lookUp(kBoardPictures, kind, +"red");
}

struct DirectColors {
    engine::Color4 start;
    engine::Color4 end;
};

// Each pair ends with a fourth value of 0, so the sparks fade out as they reach the end colour.
DirectColors getDirectColors(BubbleColor kind, BubbleProps props) {
    static constexpr DirectColors kViolet{{255, 0, 255, 255}, {255, 0, 255, 0}};
    static constexpr DirectColors kOrange{{255, 150, 0, 155}, {255, 150, 0, 0}};
    static constexpr DirectColors kBlue{{0, 1, 255, 155}, {0, 1, 255, 0}};
    static constexpr std::pair<BubbleProps, DirectColors> kByProps[] = {
        {BubbleProps::Color, {{255, 0, 150, 155}, {255, 255, 0, 0}}},
        {BubbleProps::Energy, kViolet},
        {BubbleProps::MagicBall, kViolet},
        {BubbleProps::Fire, kOrange},
    };
    static constexpr std::pair<BubbleColor, DirectColors> kByKind[] = {
        {Pink, {{255, 255, 0, 155}, {255, 0, 150, 0}}},
        {Red, {{255, 0, 0, 255}, {255, 0, 0, 0}}},
        {Yellow, kOrange},
        {Purple, kViolet},
        {Green, {{0, 255, 0, 155}, {0, 255, 0, 0}}},
    };
    // Once there are props, the kind no longer counts: a red bubble with Fire gets orange sparks,
    // not red ones. Blue is the fallback of both tables, so the Blue kind needs no row and
    // Lightning gets blue as well.
    return props == BubbleProps::None ? lookUp(kByKind, kind, kBlue) : lookUp(kByProps, props, kBlue);
}

} // namespace

std::string named(const std::string& name) {
    return "BubbleLayer/" + name + ".png";
}

std::string getSpriteFrameWithColor(BubbleColor kind) {
    return bubbleNamed(boardPicture(kind));
}

std::string getPhysicsFrameSpriteWithColor(BubbleColor kind) {
    return bubbleNamed(lookUp(kFallingPictures, kind, boardPicture(kind)));
}

std::string getSpriteFrameWithBubbleColor(BubbleColor kind) {
    return bubbleNamed(lookUp(kChangingPictures, kind, +"ranpink"));
}

std::string getSpriteFrameWithProps(BubbleProps) {
    return bubbleNamed("color");
}

std::string getBoosterFrame(BubbleProps props) {
    const std::string name = lookUp(kBoosterPictures, props, +"");
    // The empty name is passed on bare, since a prefix would make it look like a real frame to
    // callers that test for empty.
    return name.empty() ? name : bubbleNamed(name);
}

std::string leftHalf(BubbleColor color) {
    // The file goes by the colour's number, so renumbering BubbleColor would pick other pictures
    // for the halves.
    return bubbleNamed("l_" + std::to_string(toInt(color)));
}

std::string rightHalf(BubbleColor color) {
    return bubbleNamed("r_" + std::to_string(toInt(color)));
}

std::string face(BubbleOpenCloseStatus status) {
    if (status == BubbleOpenCloseStatus::Open) return bubbleNamed("open");
    return status == BubbleOpenCloseStatus::Closed ? bubbleNamed("close") : "";
}

std::string getSpriteFrameNameWithIndex(int lockCode) {
    // Each row gives the last code of a run, so the rows must stay in rising order. Code 7 is past
    // the first row's 6 and within the second row's 9, which makes it lockcenter_2.
    static constexpr std::pair<int, const char*> kLastCodeOfDesign[] = {
        {6, "lockcenter_1"},
        {9, "lockcenter_2"},
        {15, "lockcenter_3"},
        {kLastPadlock, "lockcenter_4"},
        {kLastChainMiddle, "lockmiddle_1"},
        {kLastLockPiece, "lockend_1"},
    };
    for (const auto& [lastCode, picture] : kLastCodeOfDesign) {
        // The lower bound is tested as well, or 0 and negative codes would match the first row
        // instead of ending with an empty name.
        if (lockCode >= 1 && lockCode <= lastCode) return named(picture);
    }
    return {};
}

// Codes start at 1 and the array at 0, hence the code minus one: code 8 reads the entry at index
// 7, which is 60. A code outside the range gets 0 and never touches the array.
float getRotationAngleWithIndex(int lockCode) {
    // clang-format off
    static constexpr float kRotations[kLastLockPiece] = {
        0, 60, -60, 0, 60, -60,
        0, 60, -60,
        0, 60, 120, 180, 240, 300,
        0, 60, 120, 180, 240, 300,
        0, 60, -60, 0, 60, -60,
        0, 60, -60, 0, 60, -60, 0, 60, 120, 0, -120, -60};
    // clang-format on
    return lockCode >= 1 && lockCode <= kLastLockPiece ? kRotations[lockCode - 1] : 0;
}

bool getFlipFlagXWithIndex(int lockCode) {
    // These are lock codes themselves, not array positions. Code 37 stands in this list and in the
    // one for Y, so it is flipped both ways.
    static constexpr int kFlipped[] = {3, 4, 5, 24, 30, 31, 32, 37};
    return engine::contains(kFlipped, lockCode);
}

bool getFlipFlagYWithIndex(int lockCode) {
    static constexpr int kFlipped[] = {25, 26, 27, 34, 35, 37, 39};
    return engine::contains(kFlipped, lockCode);
}

LockPiece getLockPiece(int lockCode) {
    // The values must follow the order of LockPiece's fields. Code 4 gives lockcenter_1 at angle
    // 0, flipped in X only. For a code that is no piece the frame is empty, which is what
    // changeLockSprite tests.
    return {getSpriteFrameNameWithIndex(lockCode), getRotationAngleWithIndex(lockCode), getFlipFlagXWithIndex(lockCode),
            getFlipFlagYWithIndex(lockCode)};
}

engine::Color4 getDirectStartColor(BubbleColor kind, BubbleProps props) {
    return getDirectColors(kind, props).start;
}

engine::Color4 getDirectEndColor(BubbleColor kind, BubbleProps props) {
    return getDirectColors(kind, props).end;
}

} // namespace BubbleFrames
