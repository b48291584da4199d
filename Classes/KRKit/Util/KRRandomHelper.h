#pragma once

namespace korvane {

/// Draws from the engine's shared random source. Bounds may come in either order.
class KRRandomHelper {
public:
    /// The first call seeds the source with the time; every draw calls it.
    static void initialize();

    /// From 0 to 1. Single precision makes 1 itself possible, though rare.
    static float random0_1();
    static bool randomBool();
    /// From 0 to 100.
    static float randomPercent();

    /// Never gives the upper bound, unless the two are equal.
    static int randomIntBetween(int first, int second);
    static int randomIntRange(int middle, int reach);
    /// From 0 to n - 1, or from n to -1.
    static int randomInt(int n);

    static float randomFloatBetween(float first, float second);
    static float randomFloatRange(float middle, float reach);
    static float randomFloat(float bound);
};

} // namespace korvane
