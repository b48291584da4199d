/*
 * Turns random numbers into pictures that a level's board can be cut from. A builder draws its
 * proportions from the dice once and returns a function that captures them by value, so the same
 * spot gives the same answer however often and in whatever order it is asked. That function maps a
 * spot, with x = 0 at the middle and y growing downwards from the top row, to the number of a part
 * of the picture, to kWall or to kEmpty. Many pictures also fill the strip above y = 0.5 outside
 * their outline, which gives them a whole row to hang from. Adding, dropping or reordering dice
 * calls changes what a given seed draws.
 */
#include "tools/levels/Families.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The pictures are drawn for x from -5 to 5. Several of them add 0.25 to 0.3 to this, so that the
// spots at the very edge still fall inside the first and last part.
constexpr double kHalfWidth = 5.0;

// The locals named length in comb and icicles hide this function inside their lambdas.
double length(double x, double y) {
    return std::hypot(x, y);
}

/// A rainbow that stands on the top row: bands around a point above the board's middle.
Shape arch(Dice& dice, double height) {
    const double bands = dice.between(3, 5);
    const double width = dice.range(0.9, 1.6);
    const double reach = std::min(height, dice.range(4.5, 6.5));
    return [=](Spot at) {
        // Measured inwards from the outer edge, so band 0 is the outermost. With reach 6, width 1
        // and 3 bands, the spot (0, 4) has from = 2 and lies in band 2, while (0, 2.5) has 3.5 and
        // lies in the hollow.
        const double from = reach - length(at.x * 1.05, at.y);
        // The negative case must go before the cast below, which cuts towards zero and would count
        // -0.5 as band 0.
        if (from < 0 || from >= bands * width) return kEmpty;
        return static_cast<int>(from / width);
    };
}

/// A stem from the top, with arms that hold bulbs on each side.
Shape chandelier(Dice& dice, double height) {
    const int arms = dice.between(2, 4);
    // Dividing by one more than the arms leaves room under the last one for its bulbs: height 12
    // with 3 arms puts them at 3, 6 and 9.
    const double drop = std::max(2.0, height / (arms + 1));
    const double bulb = dice.range(0.9, 1.5);
    return [=](Spot at) {
        // Not of stone: a long stem that never goes would keep the top of the board above the screen.
        if (std::abs(at.x) < 0.6 && at.y < drop * arms) return 40;
        for (int arm = 1; arm <= arms; ++arm) {
            const double y = drop * arm;
            // Each arm is wider than the one above it: 2.6 to either side for the first, 3.7 for
            // the second.
            const double span = 1.5 + arm * 1.1;
            if (std::abs(at.y - y) < 0.5 && std::abs(at.x) < span) return arm;
            for (const double side : {-span, span}) {
                // The bulb's centre lies one bulb below the arm and its circle is 0.2 larger than
                // that, so it overlaps the arm it hangs from. Arm 2 gives 14 on the left and 15 on
                // the right, clear of the arms' own 1 to 4 and of 30 and 40.
                if (length(at.x - side, at.y - y - bulb) < bulb + 0.2) return 10 + arm * 2 + (side > 0);
            }
        }
        return length(at.x, at.y - drop * arms - bulb) < bulb + 0.4 ? 30 : kEmpty;
    };
}

/// Floors with a door each, and rooms that hang from them above open corridors: shots find their way down.
Shape maze(Dice& dice, double height) {
    const double room = dice.range(3.0, 4.2);
    const double filled = dice.range(0.5, 0.7);
    const int seed = dice.between(0, 9999);
    return [=](Spot at) {
        // A row is one floor with the room below it, and inRow is the depth under that floor's
        // upper edge.
        const int row = static_cast<int>(at.y / room);
        const double inRow = at.y - row * room;
        const int column = static_cast<int>((at.x + kHalfWidth) / 3.4);
        // The door comes from the seed and the row, not from the dice, so each spot of a floor
        // agrees on where it is. The result is a whole number from -4 to 4: seed 3 and row 1 give
        // 34 % 11 = 1, so the door is centred on -3.
        const double door = std::fmod((seed * 7 + row * 13) % 11, 9.0) - 4;
        // Row 0 is solid whatever its door, as the rest hangs from it.
        if (inRow < 0.7) return std::abs(at.x - door) > 1.1 || row == 0 ? kWall : kEmpty;
        // With room 4 and filled 0.6 the rooms end 2.4 below the floor's upper edge, and the
        // remaining 1.6 is the corridor.
        if (at.y > height - 0.4 || inRow > room * filled) return kEmpty;
        // The partition runs down the middle of a column, and one in three is left out, by a rule
        // that shifts with the row.
        if (std::abs(std::fmod(at.x + kHalfWidth, 3.4) - 1.7) < 0.45 && (row + column + seed) % 3 != 0) return kWall;
        // Four numbers to a row are enough, since x from -5 to 5 gives only columns 0 to 2.
        return row * 4 + column;
    };
}

/// A block against one wall with a pocket that opens to the other side: a shot off the wall reaches inside.
Shape pocket(Dice& dice, double height) {
    const double side = dice.chance(0.5) ? -1 : 1;
    const double depth = std::max(2.5, height * dice.range(0.55, 0.8));
    const double mouthY = depth * dice.range(0.45, 0.65);
    return [=](Spot at) {
        // Mirrored here once, so that below the open side is always at positive x.
        const double x = at.x * side;
        if (at.y > depth) return kEmpty;
        const bool isPocket = x > -0.8 && std::abs(at.y - mouthY) < 1.0;
        if (isPocket) return kEmpty;
        // Widens the way in: near the open edge nothing is left from 1.2 above the middle of the
        // mouth downwards.
        if (x > 2.8 && at.y > mouthY - 1.2) return kEmpty;
        // The lower half gives 2 or 3, and one more from 1.8 below the mouth's middle, so 3 stands
        // for both its shallow outer part and its deep inner part.
        return at.y < mouthY ? (x < 1 ? 0 : 1) : (x < 1 ? 2 : 3) + (at.y > mouthY + 1.8);
    };
}

/// A wide mass on a thin neck: cut the neck and half the board falls.
Shape weakLink(Dice& dice, double height) {
    // The inner max keeps the upper bound above 1.2 on a low board. At height 4 the range is 1.2
    // to 1.5.
    const double neck = dice.range(1.2, std::max(1.5, height * 0.3));
    const double neckX = dice.range(-2, 2);
    return [=](Spot at) {
        // A strip six wide at the top carries the neck, which is only 1.2 wide.
        if (at.y < 0.5) return std::abs(at.x - neckX) < 3 ? 0 : kEmpty;
        if (at.y < neck) return std::abs(at.x - neckX) < 0.6 ? 1 : kEmpty;
        // Share of the way down the mass, from 0 at the neck to 1 at the bottom. The max keeps the
        // divisor at 1 or more when the neck takes up nearly the whole height.
        const double body = (at.y - neck) / std::max(1.0, height - neck);
        if (body > 1) return kEmpty;
        // The half width shrinks from 5.2 to 3.2 on the way down. The left half uses 2 to 6 and
        // the right half 7 to 11, so the two never share a number.
        return std::abs(at.x) < 5.2 - body * 2 ? 2 + static_cast<int>(body * 4) + (at.x > 0) * 5 : kEmpty;
    };
}

Shape heart(Dice& dice, double height) {
    const double size = std::min(height / 1.9, dice.range(3.6, 4.8));
    // Spreads the height left over above the heart. When size is height / 1.9, twice the size
    // exceeds the height, and the max turns the negative remainder into 0.
    const double top = dice.range(0.0, std::max(0.0, height - size * 2));
    return [=](Spot at) {
        const double x = at.x / size * 1.25;
        // Flipped, because the curve below has its lobes at positive y while the board's y grows
        // downwards.
        const double y = (top + size * 0.8 - at.y) / size * 1.25;
        // The well-known heart curve: zero on the outline, negative inside.
        const double form = std::pow(x * x + y * y - 1, 3) - x * x * y * y * y;
        // Outside the outline a strip down to top + 0.5 is filled across the board, so that the
        // lobes have something to hang from.
        if (form > 0) return at.y < top + 0.5 ? 2 : kEmpty;
        return x * x + y * y < 0.35 ? 1 : 0;
    };
}

/// Diamonds in a lattice.
Shape diamonds(Dice& dice, double height) {
    const double size = dice.range(1.6, 2.6);
    const double shift = dice.range(0, size);
    (void)height;
    // The lattice goes on downwards without end: height sets no lower edge here.
    return [=](Spot at) {
        const double u = (at.x + shift) / size;
        const double v = at.y / size;
        const double cu = std::round(u);
        const double cv = std::round(v);
        // Distance to the nearest lattice point, counted along both axes, which makes the outline
        // a diamond. Neighbours meet halfway at 0.5, so the limit of 0.62 lets their corners
        // overlap and hold together, and the gaps open only where four cells meet.
        const double d = std::abs(u - cu) + std::abs(v - cv);
        if (d > 0.62) return at.y < 0.5 ? 99 : kEmpty;
        // The 50 keeps the sum positive for columns left of the middle, and the 200 sets the core
        // apart from its rim.
        return static_cast<int>(cu * 7 + cv * 3 + 50) + (d < 0.3) * 200;
    };
}

/// A triangle that hangs point down.
Shape pyramid(Dice& dice, double height) {
    const double tip = std::min(height, dice.range(6, 9));
    const int bands = dice.between(3, 6);
    return [=](Spot at) {
        // The half width goes from 5.3 at the top to 0.3 at the tip; without the 0.3 the point
        // would thin out to nothing.
        if (at.y > tip || std::abs(at.x) > kHalfWidth * (1 - at.y / tip) + 0.3) return kEmpty;
        return static_cast<int>(at.y / tip * bands);
    };
}

Shape stripes(Dice& dice, double height) {
    const double slope = dice.range(-1.2, 1.2);
    const double width = dice.range(1.0, 1.8);
    const double gapEvery = dice.between(2, 3);
    return [=](Spot at) {
        if (at.y > height) return kEmpty;
        // The 20 outweighs the lowest slope term, -1.2 * 5 = -6, so the band number and its
        // remainder are never negative.
        const int band = static_cast<int>(std::floor((at.y + at.x * slope + 20) / width));
        // Every second or third band is a gap, except in the top strip. With slope 0, width 1.5
        // and a gap every 3, y = 1 lies in band 14 and is filled, while y = 3 lies in band 15 and
        // is open.
        return band % static_cast<int>(gapEvery) == 0 ? (at.y < 0.5 ? band : kEmpty) : band;
    };
}

Shape checker(Dice& dice, double height) {
    const double size = dice.range(1.7, 2.6);
    return [=](Spot at) {
        if (at.y > height) return kEmpty;
        const int u = static_cast<int>(std::floor((at.x + kHalfWidth) / size));
        const int v = static_cast<int>(std::floor(at.y / (size * 0.9)));
        // Every third square is left open below the top, so that shots reach in between.
        return v > 0 && (u + v) % 3 == 2 ? kEmpty : u * 31 + v;
    };
}

/// Two curtains drawn aside, with a fringe in between.
Shape curtains(Dice& dice, double height) {
    const double open = dice.range(0.8, 2.2);
    const double fringe = dice.range(0.8, 1.8);
    return [=](Spot at) {
        // The opening widens by 0.35 to each side for every unit down, as with curtains tied back.
        const double edge = open + at.y * 0.35;
        if (at.y < fringe) return std::abs(at.x) < edge ? 4 : (at.x < 0 ? 0 : 1);
        if (std::abs(at.x) < edge) return kEmpty;
        // The hem slants: it lies at three quarters of the height in the middle and at the full
        // height by the walls.
        if (at.y > height * (0.75 + 0.25 * std::abs(at.x) / kHalfWidth)) return kEmpty;
        // Even numbers on the left, odd on the right, with a new pair every 3 units down: y = 4
        // gives 2 or 3.
        return (at.x < 0 ? 0 : 1) + 2 * static_cast<int>(at.y / 3);
    };
}

Shape pillars(Dice& dice, double height) {
    const int count = dice.between(3, 4);
    // The 10.5 is the board's width with 0.25 to spare on each side, the same 0.25 that is added
    // to x below.
    const double pitch = 10.5 / count;
    const double width = pitch * dice.range(0.45, 0.65);
    return [=](Spot at) {
        const double local = std::fmod(at.x + kHalfWidth + 0.25, pitch);
        const int pillar = static_cast<int>((at.x + kHalfWidth + 0.25) / pitch);
        // The sine of the pillar's number gives lengths that look random but are the same for
        // every spot of a pillar: about 0.6, 1.0 and 0.7 of the height for the first three.
        const double bottom = height * (0.6 + 0.4 * std::abs(std::sin(pillar * 1.7)));
        if (at.y < 0.5) return 20;
        if (local > width || at.y > bottom) return kEmpty;
        return pillar * 10 + static_cast<int>(at.y / 2.5);
    };
}

/// Rings of a honeycomb, each a hexagon with another colour inside.
Shape honeycomb(Dice& dice, double height) {
    const double size = dice.range(1.7, 2.2);
    (void)height;
    return [=](Spot at) {
        const double row = std::round(at.y / (size * 1.5));
        // Odd rows are shifted by half the column pitch of 1.7 sizes, which makes the cells
        // interlock.
        const double x = at.x + (static_cast<int>(row) % 2) * size * 0.85;
        const double column = std::round(x / (size * 1.7));
        const double dx = std::abs(x - column * size * 1.7);
        const double dy = std::abs(at.y - row * size * 1.5);
        // Distance to the cell's centre measured so that equal values form a hexagon. Within a
        // cell it reaches about 1.11 sizes, so the limit of 0.95 below opens gaps only at the
        // corners.
        const double d = std::max(dx * 0.87 + dy * 0.5, dy);
        if (d > size * 0.95) return at.y < 0.5 ? 7 : kEmpty;
        return static_cast<int>(row * 10 + column + 30) + (d < size * 0.45) * 100;
    };
}

Shape spiral(Dice& dice, double height) {
    const double centreY = std::min(height * 0.55, 5.0);
    const double turn = dice.range(1.8, 2.6);
    const double sense = dice.chance(0.5) ? 1 : -1;
    return [=](Spot at) {
        const double dx = at.x;
        const double dy = at.y - centreY;
        const double r = length(dx, dy);
        if (r > 5.6) return at.y < 0.5 ? 9 : kEmpty;
        const double angle = std::atan2(dy, dx * sense) / (2 * std::numbers::pi) + 0.5;
        // Grows by one for every turn units outwards and falls by one around the circle, which
        // winds the bands into a spiral. Where the angle wraps from 1 to 0, arm jumps by a whole
        // one: the fraction runs on, so the band does not break, but its number changes.
        const double arm = r / turn - angle;
        const double inArm = arm - std::floor(arm);
        if (inArm > 0.62) return kEmpty;
        // The fraction up to 0.62 is split into an inner and an outer half. The 5 lifts the lowest
        // arm, -1 near the centre, above zero. With turn 2, r 3 and angle 0.25, arm is 1.25 and
        // the part is 6.
        return static_cast<int>(std::floor(arm) + 5) + (inArm > 0.31) * 20;
    };
}

Shape waves(Dice& dice, double height) {
    const double amplitude = dice.range(0.6, 1.6);
    const double wave = dice.range(3.0, 6.0);
    const double band = dice.range(1.1, 1.7);
    const int gapEvery = dice.between(3, 4);
    return [=](Spot at) {
        if (at.y > height) return kEmpty;
        const double y = at.y + amplitude * std::sin(at.x / wave * 2 * std::numbers::pi);
        // The 2 makes up for the crest's lift: y is at least -1.6 and a band at least 1.1, so the
        // index never drops below 0.
        const int index = static_cast<int>(std::floor(y / band + 2));
        return index % gapEvery == 0 && at.y > 0.5 ? kEmpty : index;
    };
}

/// Crosses hung in a row, like the stitches of a sampler.
Shape crosses(Dice& dice, double height) {
    const double size = dice.range(1.6, 2.4);
    const double arm = size * dice.range(0.3, 0.45);
    return [=](Spot at) {
        if (at.y < 0.5) return 0;
        const double u = at.x / (size * 1.5);
        // The first row of crosses is centred at y = size. Its upper arms start at 0.2 sizes, at
        // most 0.48, so they run into the top strip; the row pitch of 1.6 is twice an arm's 0.8,
        // so each row hangs on the one above.
        const double v = (at.y - size) / (size * 1.6);
        const double du = (u - std::round(u)) * size * 1.5;
        const double dv = (v - std::round(v)) * size * 1.6;
        if (at.y > height) return kEmpty;
        const bool on =
            (std::abs(du) < arm && std::abs(dv) < size * 0.8) || (std::abs(dv) < arm && std::abs(du) < size * 0.8);
        return on ? static_cast<int>(std::round(u) * 5 + std::round(v) + 20) : kEmpty;
    };
}

Shape face(Dice& dice, double height) {
    const double radius = std::min(5.3, std::max(3.5, height / 2));
    // Up to 0.8 less than the radius, so the top row cuts the crown and holds the face by more
    // than a point.
    const double centre = radius - dice.range(0, 0.8);
    const bool smiles = dice.chance(0.7);
    return [=](Spot at) {
        const double dx = at.x;
        const double dy = at.y - centre;
        const double r = length(dx, dy);
        if (r > radius) return at.y < 0.5 ? 5 : kEmpty;
        // Taking the absolute value of dx tests both eyes at once. They are holes.
        if (length(std::abs(dx) - radius * 0.38, dy + radius * 0.3) < radius * 0.16) return kEmpty;
        // The mouth is a piece of a ring of half the face's radius. A smile centres the ring above
        // the middle and keeps its lower arc; otherwise the ring is centred near the chin and its
        // upper arc shows.
        const double mouth = length(dx, dy - (smiles ? -radius * 0.15 : radius * 0.75));
        if (std::abs(mouth - radius * 0.5) < 0.45 && (smiles ? dy > radius * 0.1 : dy > radius * 0.2)) return 2;
        return r > radius - 1 ? 1 : 0;
    };
}

/// A fir tree upside down: tiers widen downwards from the trunk at the top.
Shape tree(Dice& dice, double height) {
    const int tiers = dice.between(2, 4);
    // The extra half tier is the trunk: height 10 with 3 tiers gives tiers of about 2.86.
    const double tier = std::max(2.0, std::min(3.2, height / (tiers + 0.5)));
    return [=](Spot at) {
        if (at.y < tier * 0.5) return std::abs(at.x) < 0.8 ? 0 : kEmpty;
        const double y = at.y - tier * 0.5;
        const int index = static_cast<int>(y / tier);
        if (index >= tiers) return kEmpty;
        const double inTier = y - index * tier;
        // Each tier starts again at a half width of 1 and ends wider than the last: 3.5, then 4.4,
        // then 5.3.
        const double half = 1 + inTier / tier * (2.5 + index * 0.9);
        return std::abs(at.x) < half ? 1 + index * 2 + (inTier > tier * 0.6) : kEmpty;
    };
}

Shape fish(Dice& dice, double height) {
    const double centre = std::min(height * 0.6, dice.range(3.0, 4.5));
    const double facing = dice.chance(0.5) ? 1 : -1;
    return [=](Spot at) {
        const double x = at.x * facing;
        const double dy = at.y - centre;
        if (at.y < centre - 2.8) return std::abs(x + 1) < 0.7 ? 9 : kEmpty;
        // An ellipse from x = -4.8 to 3.2. The tail starts at 2.6, inside it, so the two are
        // joined.
        const bool body = (x + 0.8) * (x + 0.8) / 16 + dy * dy / 5.5 < 1;
        const bool tail = x > 2.6 && std::abs(dy) < (x - 2.6) * 1.2 + 0.3 && x < 5.2;
        if (!body && !tail) return kEmpty;
        if (length(x + 3, dy + 0.6) < 0.6) return kEmpty;
        // Comes before the body's numbers, so the tail keeps its own where they overlap.
        if (tail) return 3;
        return std::abs(x + 0.2 - std::sin(dy) * 0.5) < 0.5 ? 2 : (dy < 0 ? 0 : 1);
    };
}

/// A span held up at both ends, with weight below it.
Shape bridge(Dice& dice, double height) {
    const double span = std::max(2.0, std::min(height * 0.45, dice.range(2.5, 5.0)));
    const double sag = dice.range(0.5, 1.5);
    return [=](Spot at) {
        // The deck sags by the full amount in the middle and not at all at x = -5 and 5.
        const double deck = span + sag * (1 - (at.x / kHalfWidth) * (at.x / kHalfWidth));
        if (std::abs(at.x) > 4.1) return at.y < deck + 1 ? 0 : kEmpty;
        if (std::abs(at.y - deck) < 0.6) return 1;
        if (at.y > deck && at.y < deck + span * 1.2 && std::abs(at.x) < 3.5 - (at.y - deck) * 0.4) {
            // Each third of the weight has three numbers of its own, as its depth stays below 6.
            // At x = 1 and 2.5 under the deck this gives 2 + 2 * 3 + 1 = 9.
            return 2 + static_cast<int>((at.x + 4) / 2.5) * 3 + static_cast<int>((at.y - deck) / 2);
        }
        return kEmpty;
    };
}

Shape hourglass(Dice& dice, double height) {
    const double waist = std::min(height * 0.5, dice.range(3, 5));
    const double neck = dice.range(0.5, 1.1);
    return [=](Spot at) {
        if (at.y > waist * 2) return kEmpty;
        // The full half width at the top and at twice the waist, and only the neck at the waist
        // itself.
        const double half = neck + (kHalfWidth - neck) * std::abs(at.y - waist) / waist;
        if (std::abs(at.x) > half) return kEmpty;
        // Three independent marks added up: 3 for the lower half, 1 for the core, 6 for the outer
        // quarters. With waist 4, the spot (0, 7) has all three and gives 10.
        return (at.y > waist) * 3 + (std::abs(at.x) < half - 1.3) + (at.y > waist * 1.5 || at.y < waist * 0.5) * 6;
    };
}

/// Balloons on strings.
Shape balloons(Dice& dice, double height) {
    struct Balloon {
        double x;
        double y;
        double r;
    };
    std::vector<Balloon> balloons;
    const int count = dice.between(2, 4);
    for (int i = 0; i < count; ++i) {
        // Each balloon has an equal slot, and the shift of at most 0.5 keeps it near its middle:
        // four are centred around -3, -1, 1 and 3.
        const double x = -4 + 8.0 * (i + 0.5) / count + dice.range(-0.5, 0.5);
        const double r = dice.range(1.1, 1.8);
        balloons.push_back({x, std::min(height - r, r + dice.range(1.5, 5.5)), r});
    }
    // The vector is copied into the function, which outlives this call.
    return [=](Spot at) {
        for (int i = 0; i < count; ++i) {
            const Balloon& b = balloons[i];
            const double r = length(at.x - b.x, (at.y - b.y) * 0.9);
            if (r < b.r) return i * 3 + (r < b.r * 0.45);
            // Tested after the balloon's own disc but before the later balloons, so a string
            // passes behind its own balloon and in front of those that follow.
            if (std::abs(at.x - b.x) < 0.5 && at.y < b.y) return 50;
        }
        return kEmpty;
    };
}

Shape mushrooms(Dice& dice, double height) {
    const double stalk = dice.range(1.0, std::max(1.2, height * 0.3));
    const double cap = dice.range(2.0, 3.0);
    const int count = dice.between(1, 2);
    return [=](Spot at) {
        for (int i = 0; i < count; ++i) {
            const double cx = count == 1 ? 0 : (i == 0 ? -2.6 : 2.6);
            const double capSize = count == 1 ? cap * 1.6 : cap;
            if (std::abs(at.x - cx) < 0.7 && at.y < stalk) return 0;
            const double dy = at.y - stalk;
            // Only the half of the ellipse below the stalk counts, so the cap hangs with its flat
            // side up.
            if (dy >= 0 && length((at.x - cx) / capSize, dy / (capSize * 0.7)) < 1) {
                const bool spot = std::fmod(std::abs(at.x - cx) + dy * 0.7, 2.1) < 0.7;
                return 1 + i * 2 + spot;
            }
        }
        return kEmpty;
    };
}

/// A bar along the top with teeth of different lengths.
Shape comb(Dice& dice, double height) {
    const double bar = dice.range(1.0, 2.2);
    const int seed = dice.between(0, 1000);
    return [=](Spot at) {
        if (at.y < bar) return 0;
        const int tooth = static_cast<int>(std::floor((at.x + kHalfWidth + 0.25) / 1.5));
        // Odd teeth are the gaps.
        if (tooth % 2) return kEmpty;
        // Hashes the tooth's number to between 0.3 and 1 of the way down. With seed 5, tooth 2
        // gives 79 % 10 = 9 and reaches the full height, tooth 4 gives 3 and goes a little over
        // half way.
        const double length = bar + (height - bar) * (0.3 + 0.7 * ((tooth * 37 + seed) % 10) / 9.0);
        return at.y < length ? 1 + tooth : kEmpty;
    };
}

Shape stairs(Dice& dice, double height) {
    const int steps = dice.between(4, 6);
    const double rise = std::max(1.2, height / steps);
    const double side = dice.chance(0.5) ? 1 : -1;
    return [=](Spot at) {
        const int step = static_cast<int>((at.x * side + kHalfWidth + 0.3) / (10.6 / steps));
        const double bottom = rise * (step + 1);
        if (at.y > bottom) return kEmpty;
        // The lowest unit of each step is an edge of its own: with 5 steps and height 10, step 2
        // ends at 6, so y = 5.5 gives 12.
        return step + (at.y > bottom - 1) * 10;
    };
}

Shape flower(Dice& dice, double height) {
    const int petals = dice.between(5, 7);
    const double size = std::min(5.2, std::max(3.0, height / 2));
    const double centre = std::max(size - 0.5, 3.0);
    return [=](Spot at) {
        const double dx = at.x;
        const double dy = at.y - centre;
        const double r = length(dx, dy);
        const double angle = std::atan2(dy, dx);
        if (r < size * 0.32) return 0;
        // The absolute cosine peaks once for each petal around the circle, so the edge swings
        // between 0.62 and 1 times the size.
        const double petal = size * (0.62 + 0.38 * std::abs(std::cos(angle * petals / 2)));
        if (r < petal)
            return 1 + static_cast<int>(std::floor((angle + std::numbers::pi) / (2 * std::numbers::pi) * petals)) % 2;
        // Besides the top strip, a stem from the top down to the middle carries the flower.
        return at.y < 0.5 || (std::abs(dx) < 0.5 && dy < 0) ? 9 : kEmpty;
    };
}

Shape star(Dice& dice, double height) {
    const double size = std::min(5.4, std::max(3.5, height / 2));
    const double centre = size * 0.85;
    const double turn = dice.range(-0.3, 0.3);
    return [=](Spot at) {
        const double dx = at.x;
        const double dy = at.y - centre;
        const double r = length(dx, dy);
        // Measured from straight up, so that without the turn one point of the star is aimed at
        // the top row.
        const double angle = std::atan2(dx, -dy) + turn;
        const double lobe = std::cos(5 * angle / 2);
        // The cube narrows the five lobes into points, and 0.45 is how far the notches between
        // them reach.
        const double reach = size * (0.45 + 0.55 * std::pow(std::abs(lobe), 3));
        if (r > reach) return at.y < 0.5 ? 4 : kEmpty;
        // The shift of 7 pi keeps the angle positive and puts each point in the middle of its
        // fifth: angle 0 gives 17.5 fifths, so sector 17 and number 3.
        return r < size * 0.4
                   ? 0
                   : 1 + static_cast<int>(std::floor((angle + 7 * std::numbers::pi) / (2 * std::numbers::pi / 5))) % 5;
    };
}

Shape chevrons(Dice& dice, double height) {
    const double slope = dice.range(0.4, 0.9);
    const double band = dice.range(1.1, 1.6);
    const bool down = dice.chance(0.5);
    return [=](Spot at) {
        if (at.y > height) return kEmpty;
        // When down is set, the bands hang lower at the sides than in the middle. The 10 outweighs
        // the largest slope term, 4.5, and so keeps the index positive.
        const double v = at.y + (down ? -1 : 1) * std::abs(at.x) * slope + 10;
        const int index = static_cast<int>(v / band);
        return index % 4 == 3 && at.y > 0.6 ? kEmpty : index;
    };
}

Shape crescent(Dice& dice, double height) {
    const double r = std::min(5.3, std::max(3.5, height / 2));
    const double centre = r - 0.4;
    const double bite = dice.range(1.6, 2.6) * (dice.chance(0.5) ? 1 : -1);
    return [=](Spot at) {
        const double outer = length(at.x, at.y - centre);
        const double inner = length(at.x - bite, at.y - centre + 0.6);
        // What stays is the disc without a smaller one that is moved sideways by bite, whose sign
        // picks the side, and up by 0.6.
        if (outer > r || inner < r * 0.85) return at.y < 0.5 ? 3 : kEmpty;
        return outer > r - 1.2 ? 0 : 1;
    };
}

Shape ladder(Dice& dice, double height) {
    const double railX = dice.range(2.5, 3.8);
    const double rung = dice.range(1.7, 2.6);
    return [=](Spot at) {
        if (at.y > height) return kEmpty;
        if (std::abs(std::abs(at.x) - railX) < 0.6) return at.x < 0 ? 0 : 1;
        // The first rung starts at y = 0, which ties the rails together at the top.
        if (std::abs(at.x) < railX && std::fmod(at.y, rung) < 0.55) return 2 + static_cast<int>(at.y / rung) % 3;
        if (std::abs(at.x) > railX + 0.6 && at.y < height * 0.4) return 5 + (at.x > 0);
        return kEmpty;
    };
}

/// A picture frame with something different inside.
Shape frame(Dice& dice, double height) {
    const double bottom = std::min(height, dice.range(6, 10));
    const double thickness = dice.range(0.9, 1.5);
    const double inner = dice.range(0.5, 1.5);
    return [=](Spot at) {
        if (at.y > bottom) return kEmpty;
        // Distance to the nearest side. The 0.5 added at the top makes that bar thinner, yet the
        // top row, at 0.5, is still under the smallest thickness of 0.9 and so belongs to the
        // frame.
        const double edge = std::min({kHalfWidth + 0.3 - std::abs(at.x), at.y + 0.5, bottom - at.y});
        if (edge < thickness) return at.y < 0.5 ? 0 : 1 + (at.x > 0);
        if (edge < thickness + inner) return kEmpty;
        return 3 + static_cast<int>(length(at.x, at.y - bottom / 2) / 1.4);
    };
}

Shape jellyfish(Dice& dice, double height) {
    const double dome = dice.range(2.5, 3.5);
    const int tentacles = dice.between(3, 5);
    return [=](Spot at) {
        // The dome is half an ellipse, 0.5 to either side at the top and 5.5 at its rim. Testing
        // the depth first also keeps the root below from a negative argument.
        if (at.y < dome)
            return std::abs(at.x) < kHalfWidth * std::sqrt(1 - std::pow(1 - at.y / dome, 2)) + 0.5
                       ? static_cast<int>(at.y)
                       : kEmpty;
        const double pitch = 9.0 / tentacles;
        // The sine makes the tentacles sway with depth. A remainder keeps its sign, so spots left
        // of -4.5 can come out negative; they pass the test below and count as tentacle 0.
        const double offset = std::fmod(at.x + 4.5 + std::sin(at.y) * 0.6, pitch);
        const int index = static_cast<int>((at.x + 4.5) / pitch);
        const double reach = dome + (height - dome) * (0.5 + 0.5 * std::abs(std::sin(index * 2.3)));
        return offset < 0.9 && at.y < reach ? 10 + index : kEmpty;
    };
}

/// Blocks that lean to one side, split by gaps like the joints of a wall.
Shape diagonalBlocks(Dice& dice, double height) {
    const double size = dice.range(1.8, 2.6);
    const double lean = dice.range(0.4, 1.0) * (dice.chance(0.5) ? 1 : -1);
    return [=](Spot at) {
        if (at.y > height) return kEmpty;
        const double u = at.x + at.y * lean;
        const int column = static_cast<int>(std::floor(u / size));
        const int row = static_cast<int>(std::floor(at.y / size));
        // The absolute value is needed because the remainder of a negative u would be negative and
        // always below 0.9. Level joints are cut only in even columns, so they do not run across
        // the whole wall.
        const bool isGap = std::fmod(std::abs(u), size) < 0.9 || (column % 2 == 0 && std::fmod(at.y, size) < 0.5);
        if (isGap && at.y > 0.5) return kEmpty;
        return column * 17 + row;
    };
}

/// Concentric circles like a target, hung off centre.
Shape target(Dice& dice, double height) {
    const double r = std::min(5.2, std::max(3.0, height / 2));
    const double cx = dice.range(-1.2, 1.2);
    const double cy = r - 0.3;
    return [=](Spot at) {
        const double d = length(at.x - cx, at.y - cy);
        if (d > r) return at.y < 0.5 ? 9 : kEmpty;
        return static_cast<int>(d / 1.2);
    };
}

/// Icicles of colour that hang from a frozen roof.
Shape icicles(Dice& dice, double height) {
    const double roof = dice.range(1.2, 2.4);
    const int seed = dice.between(0, 1000);
    return [=](Spot at) {
        if (at.y < roof) return 0;
        const int column = static_cast<int>(std::floor((at.x + 5.5) / 2.2));
        const double local = std::fmod(at.x + 5.5, 2.2) - 1.1;
        // Between 0.35 and 1 of the way from the roof to the full height, by column: with seed 0,
        // column 2 gives 106 % 7 = 1 and so about 0.46.
        const double length = roof + (height - roof) * (0.35 + 0.65 * ((column * 53 + seed) % 7) / 6.0);
        // Tapers from 1.1 under the roof to nearly nothing at the tip. The 0.01 keeps the divisor
        // from being zero when the icicle is no longer than the roof.
        const double width = 1.1 * (1 - (at.y - roof) / (length - roof + 0.01));
        return std::abs(local) < width + 0.15 && at.y < length ? 1 + column : kEmpty;
    };
}

} // namespace

const std::vector<Family>& families() {
    // Built on the first call and kept until the program ends, so references to it stay valid. It
    // holds the builders themselves: no dice are thrown until one of them is called. Entries
    // without a third value take the default that Family gives it.
    static const std::vector<Family> list = {
        {"arch", arch},
        {"chandelier", chandelier},
        {"maze", maze},
        {"pocket", pocket},
        {"weak link", weakLink},
        {"heart", heart},
        {"diamonds", diamonds},
        {"pyramid", pyramid},
        {"stripes", stripes, false},
        {"checker", checker},
        {"curtains", curtains},
        {"pillars", pillars},
        {"honeycomb", honeycomb},
        {"spiral", spiral},
        {"waves", waves, false},
        {"crosses", crosses},
        {"face", face},
        {"tree", tree},
        {"fish", fish},
        {"bridge", bridge},
        {"hourglass", hourglass},
        {"balloons", balloons},
        {"mushrooms", mushrooms},
        {"comb", comb},
        {"stairs", stairs},
        {"flower", flower},
        {"star", star},
        {"chevrons", chevrons},
        {"crescent", crescent},
        {"ladder", ladder},
        {"frame", frame},
        {"jellyfish", jellyfish},
        {"leaning blocks", diagonalBlocks},
        {"target", target},
        {"icicles", icicles},
    };
    return list;
}
