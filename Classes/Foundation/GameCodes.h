#pragma once

// The codes that levels, saves, the board and the screens share. Their numbers are stored in files.

/// The kind of a bubble. The first six are the colours that match; every other kind is special.
enum class BubbleColor {
    None = 0,
    Pink = 1,
    Red = 2,
    Yellow = 3,
    Blue = 4,
    Purple = 5,
    Green = 6,
    Stone = 7,
    Hollow = 8,
    Animal = 9,
    FreedAnimal = 10,
    LightBomb = 11,
    Wood1 = 12,
    Wood2 = 13,
    Wood3 = 14,
    Bomb = 15,
    ThreeMoreShots = 16,
    RingRight = 17,
    RingLeft = 18,
    Thorn = 19,
    /// Stands under BubbleProps::RandomColor in a layout, until a colour is drawn.
    Undrawn = 20,
    Cloud = 23,
    /// Rockets, by the degrees that their arrow is turned.
    Rocket0 = 24,
    Rocket60 = 25,
    Rocket120 = 26,
    Rocket180 = 27,
    Quimbs = 29,
    OneMoreShot = 30,
    OneFewerShot = 31,
    Copy = 32,
    Paint = 33,
    BlackHole = 34,
    Gift = 35,
    DoubleColor = 36,
};

inline constexpr int kPlainColorCount = 6;

constexpr bool isPlainColor(BubbleColor kind) {
    return kind >= BubbleColor::Pink && kind <= BubbleColor::Green;
}
constexpr bool isWood(BubbleColor kind) {
    return kind >= BubbleColor::Wood1 && kind <= BubbleColor::Wood3;
}
constexpr bool isRing(BubbleColor kind) {
    return kind == BubbleColor::RingRight || kind == BubbleColor::RingLeft;
}
constexpr bool isRocket(BubbleColor kind) {
    return kind >= BubbleColor::Rocket0 && kind <= BubbleColor::Rocket180;
}

/// What a bubble carries besides its kind: a booster, or a cover such as fog or ice.
enum class BubbleProps {
    None = 0,
    Color = 1,
    Fog = 2,
    Energy = 3,
    Fire = 4,
    Lightning = 5,
    MagicBall = 6,
    Ice = 7,
    RandomColor = 8,
    Fly = 9,
    LayeredIce = 10,
    Gift = 11,
};

enum class GameMode {
    /// A level that the configuration lacks.
    None = 0,
    /// Clear the bubbles with limited shots.
    Bubble = 1,
    /// Play for limited seconds.
    Time = 2,
    /// Free the baby dragons with limited shots.
    Dragon = 3,
};

/// A booster's id. The first five act when a level starts; the others are armed on the ready bubble.
enum class BoostType {
    None = 0,
    LongAim = 1,
    FiveMoreShots = 2,
    SuperShooter = 3,
    FullEnergy = 4,
    ThreeMoreShots = 5,
    Color = 6,
    Fire = 7,
    Lightning = 8,
    MagicBall = 9,
};

inline constexpr int kBoostCount = 9;

/// A level's "helptype" when its "helpstep" opens a tutorial page.
inline constexpr int kPageHelpType = 2;
inline constexpr int kLevelCount = 325;

/// The stored number of a code, for file names and saves.
template <class Code>
constexpr int toInt(Code code) {
    return static_cast<int>(code);
}
