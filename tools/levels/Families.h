#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

/// The generator's dice: the same seed gives the same campaign with any standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    int below(int count) { return count <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double share) { return uniform() < share; }
    /// From 0 up to, but not including, 1.
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double range(double low, double high) { return low + (high - low) * uniform(); }
    std::uint64_t next() { return engine_(); }

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[below(static_cast<int>(items.size()))];
    }

private:
    std::mt19937_64 engine_;
};

/// A place on the board in bubble diameters: x from the middle, positive to the right; y down from the top row.
struct Spot {
    double x;
    double y;
};

/// A picture to lay on the cells: for each cell centre, the part of the picture that it shows, or kEmpty. Parts are
/// coloured apart, so a picture reads as its shapes.
using Shape = std::function<int(Spot)>;
inline constexpr int kEmpty = -1;
/// A part that is drawn in stone once stones exist, and in one colour before.
inline constexpr int kWall = 1000;

struct Family {
    std::string_view name;
    /// `height` is in bubble diameters; the board is 11 wide.
    std::function<Shape(Dice& dice, double height)> make;
    /// Whether it has nooks and deep places where animals sit well.
    bool suitsAnimals = true;
};

const std::vector<Family>& families();
