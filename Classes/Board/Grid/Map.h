#pragma once

#include <optional>

#include "Board/Bubble/Bubble.h"

class LevelCfg;

/// The bubbles that a level starts with.
struct Map {
    /// From level 11 on the colours are shifted at random, unless the record keeps its own.
    static Map initialBubblesWithLevel(int level, LevelCfg& levelCfg);

    /// By cell, line by line.
    engine::Map<int, Bubble> bubbles;
    /// The colour that the first shot must have, when the level names one that occurs in it.
    std::optional<BubbleColor> firstBubbleColor;
};
