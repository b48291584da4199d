/*
 * Generates one level by drawing a random picture on a hexagonal board and turning it into
 * bubbles. The picture is first a draft of numbered parts; loose pieces are then tied to the top
 * or held by anchors, and only after that do the parts become clusters of colour in the level
 * itself. Features and animals replace or mark plain colour cells, so they need the coloured
 * board, and the final counts need everything in place. All steps draw from one shared set of
 * dice, so adding, dropping or reordering a draw changes whatever is drawn after it.
 */
#include "tools/levels/Builder.h"

#include <algorithm>
#include <map>
#include <set>

#include "Board/Rules/BubbleModel.h"
#include "Board/Rules/Cells.h"

namespace {

// Half the square root of 3: with cells one unit apart and every other row shifted by 0.5,
// diagonal neighbours are also one unit apart, as 0.25 + 0.75 = 1.
constexpr double kRowPitch = 0.8660254037844386;

Spot spotOf(int index) {
    const int line = rules::getLineNumberWithIndex(index);
    const int column = index - rules::getFirstIndexOfLine(line);
    return {column + (line % 2 == 0 ? 0.5 : 0.0) - 5.0, (line - 1) * kRowPitch};
}

// Drops the neighbours that fall off the board, so callers may index their per-cell vectors with
// the result unchecked.
std::vector<int> neighbours(int index, int cellCount) {
    std::vector<int> cells;
    for (const int near : rules::setNear(index)) {
        if (near >= 0 && near < cellCount) cells.push_back(near);
    }
    return cells;
}

/// The board as the generator works on it: a part of the picture per cell, then kinds.
struct Draft {
    // The first index of the line after the last equals the number of cells in all the lines
    // before it.
    explicit Draft(int lines) : cellCount(rules::getFirstIndexOfLine(lines + 1)), part(cellCount, kEmpty) {}

    bool holds(int index) const { return index >= 0 && index < cellCount && part[index] != kEmpty; }
    int count() const {
        return static_cast<int>(std::ranges::count_if(part, [](int p) { return p != kEmpty; }));
    }

    /// The cells that hang from the top row or an anchor.
    std::vector<bool> hanging(const std::vector<bool>& anchors) const {
        // A breadth-first walk from all the supports at once. `anchors` needs an entry for each
        // cell, and an anchor counts only where the draft holds something. The queue grows while
        // it is read, so it is walked by index: push_back may move its storage.
        std::vector<bool> seen(cellCount);
        std::vector<int> queue;
        for (int index = 0; index < cellCount; ++index) {
            if (holds(index) && (index < rules::kLongRowCells || anchors[index])) {
                seen[index] = true;
                queue.push_back(index);
            }
        }
        for (std::size_t next = 0; next < queue.size(); ++next) {
            for (const int near : neighbours(queue[next], cellCount)) {
                if (holds(near) && !seen[near]) {
                    seen[near] = true;
                    queue.push_back(near);
                }
            }
        }
        return seen;
    }

    // Must stay declared before `part`, whose size is taken from it during construction.
    int cellCount;
    std::vector<int> part;
};

int linesFor(int number, Dice& dice, bool isHard) {
    // Level 120 has a base of about 20 lines, which the dice shift by -2 to 4; a hard level adds a
    // quarter of the base, here 5. The cast drops the fraction before the clamp.
    const double grown = 9 + (number - 20) * 0.11;
    const int lines = static_cast<int>(grown + dice.range(-2, 4) + (isHard ? grown * 0.25 : 0));
    return std::clamp(lines, 8, kMostLines);
}

// No range may go above 6: color() cuts a palette of six down to this size, and a larger one would
// be padded with zeros, the mark of a cluster not coloured yet.
int colorsFor(int number, Dice& dice) {
    if (number < 40) return dice.between(3, 4);
    if (number < 120) return dice.between(4, 5);
    if (number < 250) return 5;
    return dice.between(5, 6);
}

/// How many of a feature a level holds.
int amountOf(Feature feature, Dice& dice, bool isPractice) {
    // A practised feature is the one listed first for the level. Fog, for example, goes from 3 to
    // 6 cells up to 5 to 8. The amount is an upper bound, since place() stops when no plain colour
    // cell is left.
    const int extra = isPractice ? 1 : 0;
    switch (feature) {
        case Feature::Stone:
            return dice.between(3, 7);
        case Feature::Hollow:
        case Feature::Wood:
        case Feature::LayeredIce:
            return dice.between(2, 4) + extra;
        case Feature::Fog:
        case Feature::Ice:
        case Feature::Face:
        case Feature::DoubleColor:
            return dice.between(3, 6) + extra * 2;
        case Feature::RandomColor:
        case Feature::Flyer:
        case Feature::Gift:
        case Feature::OneMoreOrFewer:
            return dice.between(2, 3) + extra;
        default:
            return dice.between(1, 2) + extra / 2;
    }
}

class Builder {
public:
    Builder(int number, int mode, bool isHard, const std::vector<Feature>& features, const Family& family, Dice& dice)
        : number_(number),
          mode_(mode),
          isHard_(isHard),
          features_(features),
          family_(family),
          dice_(dice),
          draft_(linesFor(number, dice, isHard)),
          anchors_(draft_.cellCount) {}

    // Meant to run once per Builder, because the level and the set of ring cells build up in
    // members. Features must come before animals, which keep away from stones, and
    // `features_.front()` is reached only inside the loop, so an empty list does no harm.
    Level build() {
        lay();
        hang();
        color();
        for (const Feature feature : features_) place(feature, amountOf(feature, dice_, feature == features_.front()));
        if (mode_ == kDragonMode) placeAnimals();
        return finish();
    }

private:
    bool has(Feature feature) const { return std::ranges::find(features_, feature) != features_.end(); }
    // Tells whether the level's number has reached the feature, whereas has() tells whether this
    // level was asked to show it. Clouds in hang() and stones in color() may therefore turn up
    // without being listed.
    bool mayUse(Feature feature) const {
        return std::ranges::any_of(
            kFeatures, [&](const FeatureInfo& info) { return info.feature == feature && info.firstLevel <= number_; });
    }

    /// A picture shorter than the board is hung again below itself, each copy its own parts.
    void lay() {
        const int lines = rules::getLineNumberWithIndex(draft_.cellCount - 1);
        const double height = (lines - 1) * kRowPitch;
        const Shape shape = family_.make(dice_, height);
        const bool mirrored = dice_.chance(0.5);
        // Measures how deep the picture reaches, sampling finer than the cells: half a row in y,
        // and half a cell in x to meet both kinds of row. The scan runs 12 units past the board,
        // so a picture that is merely cut off by the bottom edge isn't taken for a short one.
        double drawn = 0;
        for (double y = 0; y < height + 12; y += kRowPitch / 2) {
            for (double x = -5; x <= 5; x += 0.5) {
                if (shape({x, y}) != kEmpty) drawn = std::max(drawn, y);
            }
        }
        // The gap between copies is two or four rows. A copy is hung only if a fair piece of it
        // would fit: with a period of 10, a board 15 high repeats, as 15 > 14, and one 13 high
        // does not.
        const double period = drawn + dice_.between(1, 2) * kRowPitch * 2;
        const bool repeats = drawn > 0 && height > period * 1.4;
        for (int index = 0; index < draft_.cellCount; ++index) {
            Spot at = spotOf(index);
            // With a period of 10, a cell at y = 12 belongs to copy 1 and samples the picture at y
            // = 2.
            const int copy = repeats ? static_cast<int>(at.y / period) : 0;
            if (repeats) at.y -= copy * period;
            // Odd copies are turned the other way round from even ones, whichever way the first
            // one faces.
            if (mirrored != (copy % 2 == 1)) at.x = -at.x;
            const int part = shape(at);
            // The offset gives each copy part numbers of its own, so that color() neither runs a
            // cluster across two copies nor ties their colours together. Empty cells keep kEmpty,
            // or they would count as bubbles.
            draft_.part[index] = part == kEmpty || copy == 0 ? part : part + 2000 * copy;
        }
    }

    /// Whatever does not hang gets a string up to what does, or a cloud to hold it.
    void hang() {
        // Each round supports one loose piece and then works out afresh what hangs, since one
        // string or anchor may carry many cells. The scan takes the lowest index, so the drawn
        // cells in the rows above the loose one already hang.
        for (int round = 0; round < 40; ++round) {
            const std::vector<bool> held = draft_.hanging(anchors_);
            int loose = -1;
            for (int index = 0; index < draft_.cellCount && loose < 0; ++index) {
                if (draft_.holds(index) && !held[index]) loose = index;
            }
            if (loose < 0) return;
            if (mayUse(Feature::Cloud) && (has(Feature::Cloud) || dice_.chance(0.2)) && spotOf(loose).y > 2) {
                anchors_[loose] = true;
                continue;
            }
            // Up to the top, leaning towards the middle, until it meets what hangs.
            int cell = loose;
            while (cell >= rules::kLongRowCells) {
                const auto near = rules::setNear(cell);
                const bool towardsLeft = spotOf(cell).x > 0;
                // The first two entries of setNear() are the neighbours in the row above. At the
                // edge of the board one of them is negative, and the other is taken instead.
                int up = towardsLeft ? near[0] : near[1];
                if (up < 0) up = towardsLeft ? near[1] : near[0];
                if (draft_.holds(up) && held[up]) break;
                // A part number other than kWall keeps the string out of the draw for stones in
                // color(), and gives it a colour of its own to lean to.
                if (!draft_.holds(up)) draft_.part[up] = kWall + 1;
                cell = up;
            }
        }
    }

    /// Each part of the picture breaks into clusters of one colour, and touching clusters differ where they can.
    void color() {
        const int colors = colorsFor(number_, dice_);
        std::vector<int> palette = {1, 2, 3, 4, 5, 6};
        // A shuffle of all six colours, of which the first `colors` are kept, so each colour is
        // equally likely to be in the level.
        for (int i = 5; i > 0; --i) std::swap(palette[i], palette[dice_.below(i + 1)]);
        palette.resize(colors);

        cluster_.assign(draft_.cellCount, -1);
        std::vector<int> order;
        for (int index = 0; index < draft_.cellCount; ++index) {
            if (draft_.holds(index)) order.push_back(index);
        }
        // Clusters start from cells in random order; in index order they would fill the board from
        // the top and leave the scraps at the bottom.
        for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[dice_.below(static_cast<int>(i))]);
        const int most = isHard_ ? 5 : dice_.between(6, 10);
        int clusters = 0;
        for (const int start : order) {
            if (cluster_[start] >= 0) continue;
            std::vector<int> members = {start};
            cluster_[start] = clusters;
            const int size = dice_.between(3, most);
            // Spreads from the start cell through cells of the same part that no cluster has yet,
            // until the drawn size is reached. A cluster that is hemmed in stays smaller, down to
            // a single cell. `members` grows in the loop, hence the index.
            for (std::size_t next = 0; next < members.size() && std::ssize(members) < size; ++next) {
                for (const int near : neighbours(members[next], draft_.cellCount)) {
                    if (std::ssize(members) < size && draft_.holds(near) && cluster_[near] < 0 &&
                        draft_.part[near] == draft_.part[start]) {
                        cluster_[near] = clusters;
                        members.push_back(near);
                    }
                }
            }
            ++clusters;
        }

        // Parts lean to a colour of their own, so that the picture shows.
        std::map<int, int> partColor;
        std::vector<int> clusterColor(clusters, 0);
        for (const int index : order) {
            const int c = cluster_[index];
            if (clusterColor[c] != 0) continue;
            // Indexed by colour from 1 to 6. Neighbouring clusters not coloured yet set entry 0,
            // which does no harm because the palette has no 0.
            std::vector<bool> taken(7);
            for (int member = 0; member < draft_.cellCount; ++member) {
                if (cluster_[member] != c) continue;
                for (const int near : neighbours(member, draft_.cellCount)) {
                    if (cluster_[near] >= 0 && cluster_[near] != c) taken[clusterColor[cluster_[near]]] = true;
                }
            }
            // The first cluster reached in a part settles the part's colour. The argument is
            // evaluated even when the part has one, so a draw is spent either way.
            const auto [own, isNew] = partColor.try_emplace(draft_.part[index], dice_.pick(palette));
            int chosen = own->second;
            // A cluster leaves its part's colour when a neighbour has it, or now and then by
            // chance. If the neighbours use up the whole palette, any colour will do, and two
            // touching clusters may then look like one.
            if (taken[chosen] || dice_.chance(0.15)) {
                std::vector<int> free;
                for (const int color : palette) {
                    if (!taken[color]) free.push_back(color);
                }
                chosen = free.empty() ? dice_.pick(palette) : dice_.pick(free);
            }
            clusterColor[c] = chosen;
        }

        level_.number = number_;
        level_.resize(rules::getLineNumberWithIndex(draft_.cellCount - 1));
        for (int index = 0; index < draft_.cellCount; ++index) {
            if (!draft_.holds(index)) continue;
            LevelCell& cell = level_.cell(index);
            cell.kind = clusterColor[cluster_[index]];
            // A stone that hangs from the top row never goes, and a level that must be cleared could not be won.
            const bool mayBeStone = mayUse(Feature::Stone) && index >= rules::getFirstIndexOfLine(3);
            if (draft_.part[index] == kWall && mayBeStone && dice_.chance(0.5)) cell.kind = toInt(BubbleColor::Stone);
            // Comes after the stone, so that it wins: hang() counted on this cell to hold up what
            // is below it.
            if (anchors_[index]) cell.kind = toInt(BubbleColor::Cloud);
        }
    }

    /// Colour cells below the top two lines, deeper ones first when `deep`.
    std::vector<int> colorCells(bool deep) const {
        std::vector<int> cells;
        for (int index = rules::getFirstIndexOfLine(3); index < level_.cellCount(); ++index) {
            const LevelCell* cell = level_.cellAt(index);
            // Cells with props, a lock or a face are passed over, so that later features don't
            // pile up on them.
            if (isColorCode(cell->kind) && cell->props == 0 && cell->lock == 0 && cell->face == 0)
                cells.push_back(index);
        }
        if (deep) {
            std::ranges::stable_sort(cells, [](int a, int b) {
                return rules::getLineNumberWithIndex(a) > rules::getLineNumberWithIndex(b);
            });
        }
        return cells;
    }

    int takeCell(bool deep) {
        std::vector<int> cells = colorCells(deep);
        if (cells.empty()) return -1;
        // The deep list starts with the lowest lines, so its first third is the bottom of the
        // board: of 30 cells, one of the 10 deepest is taken. The lower bound of 1 serves lists of
        // one or two cells, where the division gives 0.
        const int span = deep ? std::max(1, static_cast<int>(cells.size()) / 3) : static_cast<int>(cells.size());
        return cells[dice_.below(span)];
    }

    void place(Feature feature, int amount) {
        for (int i = 0; i < amount; ++i) {
            // Drawn for a ring too, although placeRing() looks for its own centre; the draw still
            // ends the loop when no colour cell is left.
            const int index = takeCell(feature == Feature::Padlock || feature == Feature::Gift);
            if (index < 0) return;
            LevelCell& cell = level_.cell(index);
            switch (feature) {
                case Feature::Bomb:
                    cell.kind = toInt(BubbleColor::Bomb);
                    break;
                case Feature::Stone:
                    cell.kind = toInt(BubbleColor::Stone);
                    break;
                case Feature::LightBomb:
                    cell.kind = toInt(BubbleColor::LightBomb);
                    break;
                case Feature::Hollow:
                    cell.kind = toInt(BubbleColor::Hollow);
                    break;
                case Feature::Fog:
                    cell.props = toInt(BubbleProps::Fog);
                    break;
                case Feature::ThreeMore:
                    cell.kind = toInt(BubbleColor::ThreeMoreShots);
                    break;
                case Feature::Ice:
                    cell.props = toInt(BubbleProps::Ice);
                    break;
                case Feature::Wood:
                    // Relies on three consecutive codes from Wood1 on, as the rocket below does on
                    // four from Rocket0.
                    cell.kind = toInt(BubbleColor::Wood1) + dice_.below(3);
                    break;
                case Feature::RandomColor:
                    cell.kind = toInt(BubbleColor::Undrawn);
                    cell.props = toInt(BubbleProps::RandomColor);
                    break;
                case Feature::Thorn:
                    cell.kind = toInt(BubbleColor::Thorn);
                    break;
                case Feature::Ring:
                    placeRing();
                    break;
                case Feature::Padlock:
                    placePadlock(index);
                    break;
                case Feature::Cloud:
                    cell.kind = toInt(BubbleColor::Cloud);
                    break;
                case Feature::Flyer:
                    cell.props = toInt(BubbleProps::Fly);
                    break;
                case Feature::Face:
                    cell.face = dice_.between(toInt(BubbleOpenCloseStatus::Open), toInt(BubbleOpenCloseStatus::Closed));
                    break;
                case Feature::Rocket:
                    cell.kind = toInt(BubbleColor::Rocket0) + dice_.below(4);
                    break;
                case Feature::Quimbs:
                    cell.kind = toInt(BubbleColor::Quimbs);
                    break;
                case Feature::OneMoreOrFewer:
                    cell.kind = dice_.chance(0.6) ? toInt(BubbleColor::OneMoreShot) : toInt(BubbleColor::OneFewerShot);
                    break;
                case Feature::Copy:
                    cell.kind = toInt(BubbleColor::Copy);
                    break;
                case Feature::LayeredIce:
                    cell.props = toInt(BubbleProps::LayeredIce);
                    break;
                case Feature::Paint:
                    cell.kind = toInt(BubbleColor::Paint);
                    break;
                case Feature::BlackHole:
                    cell.kind = toInt(BubbleColor::BlackHole);
                    break;
                case Feature::Gift:
                    cell.props = toInt(BubbleProps::Gift);
                    break;
                case Feature::DoubleColor: {
                    // Steps 1 to 5 places round the six colours, so the halves always differ.
                    // Colour 3 gives 4 to 8, which wraps to 4, 5, 6, 1 or 2. The old kind must be
                    // copied to `left` before it is overwritten.
                    const int other = cell.kind % 6 + 1 + dice_.below(5);
                    cell.left = cell.kind;
                    cell.right = (other - 1) % 6 + 1;
                    cell.kind = toInt(BubbleColor::DoubleColor);
                    level_.keepsColors = true;
                    break;
                }
            }
        }
    }

    // A centre needs all six neighbours on the board, each empty or a colour, and none of the
    // seven cells may belong to an earlier ring. When no cell qualifies, nothing is placed and the
    // attempt is spent.
    void placeRing() {
        std::vector<int> centres;
        for (const int index : colorCells(false)) {
            const auto near = rules::setNear(index);
            const bool fits = std::ranges::all_of(near, [&](int cell) {
                return cell >= 0 && cell < level_.cellCount() && !ringCells_.contains(cell) &&
                       (!level_.cellAt(cell)->isEmpty() ? isColorCode(level_.cellAt(cell)->kind) : true);
            });
            if (fits && !ringCells_.contains(index)) centres.push_back(index);
        }
        if (centres.empty()) return;
        const int centre = dice_.pick(centres);
        level_.cell(centre).kind = dice_.chance(0.5) ? toInt(BubbleColor::RingRight) : toInt(BubbleColor::RingLeft);
        ringCells_.insert(centre);
        for (const int near : rules::setNear(centre)) {
            ringCells_.insert(near);
            // Gaps around the centre are filled so that the ring has six bubbles to turn. The sum
            // stays within 1 to 6: a 6 becomes 1 and a 1 becomes 2.
            if (level_.cell(near).isEmpty()) level_.cell(near).kind = dice_.between(1, 6) % 6 + 1;
        }
    }

    void placePadlock(int index) {
        // One row per direction, in the order of setNear(); the two must stay in step, or a chain
        // would get pieces of another direction.
        constexpr struct {
            int middle;
            int end;
        } kPieces[] = {{23, 29}, {24, 30}, {22, 28}, {22, 31}, {24, 33}, {23, 32}};
        const auto isFree = [&](int cell) {
            const LevelCell* at = level_.cellAt(cell);
            return cell >= 0 && at && isColorCode(at->kind) && at->lock == 0 && at->props != toInt(BubbleProps::Gift);
        };
        level_.cell(index).lock = 1;
        for (int direction = 0; direction < 6; ++direction) {
            if (!dice_.chance(0.45)) continue;
            int link = rules::setNear(index)[direction];
            // Lays up to three links in a straight line. A link becomes a middle piece only if
            // another will follow, so the chain always closes with an end piece: three free cells
            // get middle, middle, end, while a blocked second cell makes the first an end. Cells
            // locked earlier aren't free, so chains never overwrite each other.
            for (int left = dice_.between(1, 3); left > 0 && isFree(link); --left) {
                const int next = rules::setNear(link)[direction];
                const bool goesOn = left > 1 && isFree(next);
                level_.cell(link).lock = goesOn ? kPieces[direction].middle : kPieces[direction].end;
                link = next;
            }
        }
    }

    /// Animals sit among bubbles all over the board. At the bottom of what hangs from a string, one shot at the
    /// string would free them all; beside a stone that hangs from the top, none could free them.
    void placeAnimals() {
        // A board of 24 lines asks for 4 to 6 animals: 2, plus 0 to 2 from the dice, plus 2 for
        // its length. Fewer are placed when too few cells qualify.
        const int wanted = std::min(2 + dice_.below(3) + level_.lineCount() / 12, 10);
        std::vector<int> embedded;
        for (const int index : colorCells(false)) {
            const auto near = rules::setNear(index);
            const int around = static_cast<int>(std::ranges::count_if(near, [&](int cell) {
                return cell >= 0 && cell < level_.cellCount() && !level_.cellAt(cell)->isEmpty();
            }));
            const bool byStone = std::ranges::any_of(near, [&](int cell) {
                return cell >= 0 && cell < level_.cellCount() && level_.cellAt(cell)->kind == toInt(BubbleColor::Stone);
            });
            if (around >= 5 && !byStone) embedded.push_back(index);
        }
        for (int i = 0; i < wanted && !embedded.empty(); ++i) {
            const int pick = dice_.below(static_cast<int>(embedded.size()));
            level_.cell(embedded[pick]).kind = toInt(BubbleColor::Animal);
            // Taking the cell off the list keeps it from being drawn twice, which would leave the
            // level an animal short.
            embedded.erase(embedded.begin() + pick);
        }
    }

    Level finish() {
        level_.trim();
        level_.mode = mode_;
        level_.isHard = isHard_;
        // These two give a start booster for free.
        if (number_ == 40 || number_ == 45) {
            level_.helpStep = number_;
            level_.helpType = kFreeBoosterHelpType;
        }
        // Counts every cell that isn't empty, stones and animals included, and not just the
        // coloured ones. From it, 100 cells give 33 shots, and 24 cells give the minimum of 10
        // rather than 8.
        int colorCount = 0;
        for (int index = 0; index < level_.cellCount(); ++index) {
            const LevelCell* cell = level_.cellAt(index);
            colorCount += !cell->isEmpty();
            level_.animals += cell->kind == toInt(BubbleColor::Animal);
        }
        // Until tuning has played it: a shot for about every three bubbles.
        level_.shots = std::max(10, colorCount / 3);
        level_.oneStar = 1000;
        level_.twoStars = 5000;
        level_.threeStars = 10000;
        return level_;
    }

    const int number_;
    const int mode_;
    const bool isHard_;
    const std::vector<Feature>& features_;
    const Family& family_;
    Dice& dice_;
    Draft draft_;
    std::vector<bool> anchors_;
    std::vector<int> cluster_;
    std::set<int> ringCells_;
    Level level_;
};

} // namespace

// The Builder keeps references to the features, the family and the dice, which need to live only
// as long as this call, since the level is returned by value.
Level buildLevel(int number, int mode, bool isHard, const std::vector<Feature>& features, const Family& family,
                 Dice& dice) {
    return Builder(number, mode, isHard, features, family, dice).build();
}
