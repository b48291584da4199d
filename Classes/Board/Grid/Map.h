#pragma once

#include <optional>

#include "Board/Bubble/Bubble.h"

namespace engine {
class Array;
class String;
} // namespace engine

class LevelCfg;

/// The bubbles that a level starts with.
struct Map {
    /// From level 11 on the colours are shifted at random, unless the record keeps its own.
    static Map initialBubblesWithLevel(int level, LevelCfg& levelCfg);

    /// Both go by the text, and accept null. Only the first match is removed.
    static bool containsStringObjectFromArray(const engine::Array* array, const engine::String* text);
    static void removeStringObjectFromArray(engine::Array* array, const engine::String* text);

    /// By cell, line by line.
    engine::Map<int, Bubble> bubbles;
    /// The colour that the first shot must have, when the level names one that occurs in it.
    std::optional<BubbleColor> firstBubbleColor;
};
