/*
 * Checks a level against the rules that the game and its editor expect and gathers each breach as
 * a readable sentence. findFaults makes one Inspection, whose run() goes from the settings to
 * single cells and then to what cells form together: hanging, chains, rings and the cells a
 * tutorial points at. The checks only read the level and add to one shared list, so a fault does
 * not stop the later checks; a board without bubbles is the one exception. Cells are addressed by
 * their grid index throughout, and neighbours come from rules::setNear.
 */
#include "tools/levels/Rules.h"

#include <algorithm>
#include <set>

#include "Board/Rules/Cells.h"
#include "Editor/Controls/NumberBox.h"
#include "engine/core/Log.h"
#include "tools/levels/Kinds.h"

using engine::format;

namespace {

// Holds the level by reference, so it must not outlive it. The list of faults is never cleared,
// which makes an object good for one run().
class Inspection {
public:
    explicit Inspection(const Level& level) : level_(level) {}

    std::vector<std::string> run() {
        checkSettings();
        // The test accepts everything, so this counts the cells that hold a bubble. With none, the
        // checks below have nothing to look at and would only add faults that follow from this
        // one.
        if (countCells([](const LevelCell&) { return true; }) == 0) {
            fault("it holds no bubble");
            return faults_;
        }
        for (int index = 0; index < level_.cellCount(); ++index) checkCell(index);
        checkHanging();
        checkAnimals();
        checkChains();
        checkRings();
        checkFeatures();
        checkTaughtLevel();
        return faults_;
    }

private:
    void fault(std::string text) { faults_.push_back(std::move(text)); }
    const LevelCell* at(int index) const { return level_.cellAt(index); }
    // False for an index off the board as well as for an empty cell, so callers may read the cell
    // once this is true.
    bool holds(int index) const { return at(index) && !at(index)->isEmpty(); }

    template <class Test>
    int countCells(Test test) const {
        int count = 0;
        // holds() stands first, so the test is never given a null or empty cell. Each match adds
        // 1.
        for (int index = 0; index < level_.cellCount(); ++index) count += holds(index) && test(*at(index));
        return count;
    }

    void checkSettings() {
        if (!level_.isNewLevel) fault("\"IsNewLevel\" is not 1");
        if (level_.hasGuideBoosts) fault("it has \"guideboosts\", which the editor does not write back");
        if (level_.mode != kBubbleMode && level_.mode != kDragonMode)
            fault(format("mode %d is neither 1 nor 3", level_.mode));
        if (level_.shots <= 0) fault("it gives no shots");
        // countFault gives a sentence without its subject, or nothing when the count is fine. It
        // looks only at the upper limit; zero and less are caught by the line above.
        if (const std::string count = countFault(level_); !count.empty()) fault("it " + count);
        // Equal scores pass: 500, 500, 900 is accepted, while 500, 400, 900 and a first score of 0
        // are not.
        if (level_.oneStar <= 0 || level_.oneStar > level_.twoStars || level_.twoStars > level_.threeStars) {
            fault(format("star scores %d, %d, %d do not rise", level_.oneStar, level_.twoStars, level_.threeStars));
        }
        int lastUsed = level_.lineCount();
        // Compares with a default cell instead of asking isEmpty(), so a cell of kind 0 that still
        // carries props or a lock counts as used. With nine lines of which the last two are blank,
        // lastUsed ends at 7: a "TotalLine" of 7 or more passes and 6 is a fault.
        while (lastUsed > 0 && std::ranges::all_of(level_.lines[lastUsed - 1],
                                                   [](const LevelCell& cell) { return cell == LevelCell{}; })) {
            --lastUsed;
        }
        if (lastUsed > level_.totalLine)
            fault(format("\"TotalLine\" is %d, but line %d is used", level_.totalLine, lastUsed));
        if (level_.totalLine > kMostLines) fault(format("%d lines, more than %d", level_.totalLine, kMostLines));
        for (const std::string& entry : level_.overlongEntries) fault(entry + " is longer than its line");
        // 0 means that the level has no help step; any other value must be its own number.
        if (level_.helpStep != 0 && level_.helpStep != level_.number) {
            fault(format("\"helpstep\" %d is not the level's number", level_.helpStep));
        }
        // 0 means that no first bubble is set. Any other kind must occur in at least one cell.
        if (level_.firstBubble != 0 &&
            countCells([&](const LevelCell& cell) { return cell.kind == level_.firstBubble; }) == 0) {
            fault(format("\"firstbubble\" %d is not on the board", level_.firstBubble));
        }
    }

    // Looks at one cell by itself. The tests do not exclude each other, so a single cell can bring
    // several faults.
    void checkCell(int index) {
        const LevelCell* cell = at(index);
        if (!cell || cell->isEmpty()) return;
        const std::string where = format("cell %d", index);
        const int code = cell->kind;
        const auto kind = static_cast<BubbleColor>(code);
        // A freed animal is the board's own kind, and no kind has the number between the rockets and Quimbs.
        const bool isKnown =
            (kind >= BubbleColor::Pink && kind <= BubbleColor::Thorn && kind != BubbleColor::FreedAnimal) ||
            kind == BubbleColor::Undrawn || (kind >= BubbleColor::Cloud && kind <= BubbleColor::Rocket180) ||
            (kind >= BubbleColor::Quimbs && kind <= BubbleColor::DoubleColor);
        if (!isKnown) fault(format("%s holds the unknown kind %d", where.c_str(), code));
        // Both sides must agree: the kind without the props is as wrong as the props without the
        // kind.
        if ((code == toInt(BubbleColor::Undrawn)) != (cell->props == toInt(BubbleProps::RandomColor))) {
            fault(where + ": a random colour is kind 20 with props 8");
        }
        if (cell->props < 0 || cell->props > toInt(BubbleProps::Gift))
            fault(format("%s has the unknown props %d", where.c_str(), cell->props));
        if (cell->lock < 0 || cell->lock > kLastLockPiece)
            fault(format("%s has the unknown lock %d", where.c_str(), cell->lock));
        if (cell->face < 0 || cell->face > 2) fault(format("%s has the unknown face %d", where.c_str(), cell->face));
        // Any lock counts as a cover, chain pieces as well as padlocks, so both need a plain
        // colour beneath them.
        const bool isCovered =
            cell->lock != 0 || cell->props == toInt(BubbleProps::Ice) || cell->props == toInt(BubbleProps::LayeredIce);
        if (isCovered && !isColorCode(code)) fault(where + ": padlocks and ice lie only on colours");
        const bool hidesBadly = code == toInt(BubbleColor::RingRight) || code == toInt(BubbleColor::RingLeft) ||
                                code == toInt(BubbleColor::Cloud) || code == toInt(BubbleColor::BlackHole);
        if (cell->props == toInt(BubbleProps::Gift) && hidesBadly)
            fault(where + ": a gift hides a kind that it must not");
        // The halves belong to this kind alone: here both must be plain colours, and on any other
        // kind both must be 0.
        if (code == toInt(BubbleColor::DoubleColor)) {
            if (!isColorCode(cell->left) || !isColorCode(cell->right))
                fault(where + ": a double colour needs two halves");
            if (!level_.keepsColors) fault(where + ": a double colour needs \"IsContainColor\"");
        } else if (cell->left != 0 || cell->right != 0) {
            fault(where + ": only a double colour has halves");
        }
        if (code == toInt(BubbleColor::Animal) && level_.mode != kDragonMode)
            fault(where + ": an animal outside mode 3");
    }

    // Spreads from every bubble of the top row and from every cloud to the filled cells next to
    // them. What is never reached has nothing to hang from.
    void checkHanging() {
        std::vector<int> reached;
        std::vector<bool> seen(level_.cellCount());
        for (int index = 0; index < level_.cellCount(); ++index) {
            if (holds(index) && (index < rules::kLongRowCells || at(index)->kind == toInt(BubbleColor::Cloud))) {
                // Marked when it is queued and not when it is visited, so no cell enters twice and
                // the size of `reached` is the number of bubbles that hold.
                seen[index] = true;
                reached.push_back(index);
            }
        }
        // `reached` is list and queue in one and grows while it is walked. The loop uses an index
        // because push_back may move the elements and leave an iterator dangling.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const int near : rules::setNear(reached[next])) {
                if (near >= 0 && holds(near) && !seen[near]) {
                    seen[near] = true;
                    reached.push_back(near);
                }
            }
        }
        // With 40 bubbles on the board and 37 reached, 3 are loose.
        const int loose = countCells([](const LevelCell&) { return true; }) - static_cast<int>(reached.size());
        if (loose > 0) fault(format("%d bubbles hang from neither the top row nor a cloud", loose));
    }

    void checkAnimals() {
        const int animals = countCells([](const LevelCell& cell) { return cell.kind == toInt(BubbleColor::Animal); });
        if (level_.mode == kDragonMode && animals == 0) fault("mode 3 without an animal");
        // The stored count is compared only in mode 3; in other modes checkCell already objects to
        // each animal.
        if (level_.mode == kDragonMode && level_.animals != animals) {
            fault(format("\"animals\" is %d, but %d are on the board", level_.animals, animals));
        }
    }

    // Walks from each padlock in all six directions along the pieces that fit, and notes them in
    // `linked`. Chain pieces that no walk has noted are reported afterwards.
    void checkChains() {
        // The middle piece and the end piece of a chain that leaves a padlock in each direction.
        constexpr struct {
            int middle;
            // The rows must stand in the order in which setNear lists the directions. Two
            // directions share each middle piece, but every end piece belongs to one: directions 0
            // and 5 both run over 23, and end in 29 and 32.
            int end;
        } kPieces[] = {{23, 29}, {24, 30}, {22, 28}, {22, 31}, {24, 33}, {23, 32}};
        const auto isChain = [&](int index) { return holds(index) && at(index)->lock > kLastPadlock; };
        std::set<int> linked;
        for (int index = 0; index < level_.cellCount(); ++index) {
            // Locks from 1 to kLastPadlock are padlocks and higher ones are chain pieces; only a
            // padlock starts a walk.
            if (!holds(index) || at(index)->lock == 0 || at(index)->lock > kLastPadlock) continue;
            for (int direction = 0; direction < 6; ++direction) {
                int link = rules::setNear(index)[direction];
                // Stops at a piece that is already linked, so none is counted for two chains. From
                // a padlock in direction 0, the pieces 23, 23, 29 are all linked and the walk ends
                // at 29.
                while (link >= 0 && isChain(link) && !linked.contains(link)) {
                    const int piece = at(link)->lock;
                    // A piece made for another direction is no part of this chain and is left for
                    // the padlock it may belong to.
                    if (piece != kPieces[direction].middle && piece != kPieces[direction].end) break;
                    linked.insert(link);
                    if (piece == kPieces[direction].end) break;
                    link = rules::setNear(link)[direction];
                    if (link < 0 || !isChain(link))
                        fault(format("the chain through cell %d has no end", *linked.rbegin()));
                }
            }
        }
        for (int index = 0; index < level_.cellCount(); ++index) {
            if (isChain(index) && !linked.contains(index))
                fault(format("the chain piece in cell %d runs from no padlock", index));
        }
    }

    // A ring claims its own cell and the six around it. Two rings clash even when all they have in
    // common is one neighbour cell.
    void checkRings() {
        std::set<int> taken;
        for (int index = 0; index < level_.cellCount(); ++index) {
            if (!holds(index) ||
                (at(index)->kind != toInt(BubbleColor::RingRight) && at(index)->kind != toInt(BubbleColor::RingLeft)))
                continue;
            const auto near = rules::setNear(index);
            // A negative neighbour stands for a place beyond the edge, so a ring cannot lie at the
            // border of the grid.
            if (std::ranges::any_of(near, [](int cell) { return cell < 0; })) {
                fault(format("the ring in cell %d lacks a neighbour cell", index));
            }
            std::vector<int> own(near.begin(), near.end());
            own.push_back(index);
            if (std::ranges::any_of(own, [&](int cell) { return taken.contains(cell); })) {
                fault(format("the ring in cell %d shares cells with another", index));
            }
            taken.insert(own.begin(), own.end());
        }
    }

    void checkFeatures() {
        for (const FeatureInfo& info : kFeatures) {
            // From its first level on a feature is allowed, so only earlier levels are searched.
            // One fault covers the feature, however many cells show it.
            if (level_.number >= info.firstLevel) continue;
            if (countCells([&](const LevelCell& cell) { return shows(cell, info.feature); }) > 0) {
                fault(format("it shows a %s before level %d", std::string(info.name).c_str(), info.firstLevel));
            }
        }
    }

    /// The levels that the code knows by number.
    void checkTaughtLevel() {
        const int number = level_.number;
        if (level_.helpStep == 14) fault("step 14 is an empty page");
        // Both settings are needed together: the step must name this level, and the type must not
        // be the one that opens a page.
        if ((number == 10 || number == 15 || number == 40 || number == 45) &&
            (level_.helpStep != number || level_.helpType == kPageHelpType)) {
            fault("a free start booster needs \"helpstep\" of the level and a \"helptype\" other than 2");
        }
        if (number == 1 && level_.mode != kDragonMode) fault("level 1 is played in mode 3");
        if (number == 2 && level_.firstBubble == 0) fault("level 2 teaches the swap and needs \"firstbubble\"");
        // Counts different plain colours and not bubbles, so a board full of a single colour
        // fails.
        if ((number == 2 || number == 3) && colorCount() < 2) fault("it needs two colours or more");
        if ((number == 20 || number == 41) && !level_.keepsColors)
            fault("its colours matter: it needs \"IsContainColor\"");
        checkHighlights();
    }

    int colorCount() const {
        // A set, so that a colour counts once however often it occurs.
        std::set<int> colors;
        for (int index = 0; index < level_.cellCount(); ++index) {
            if (holds(index) && isColorCode(at(index)->kind)) colors.insert(at(index)->kind);
        }
        return static_cast<int>(colors.size());
    }

    /// The tutorial page of an introduction points at fixed cells, which hold the kind it shows.
    void checkHighlights() {
        // `lines` is the height of the board for which the cells were noted; checkHighlights moves
        // them when the level is taller.
        const struct {
            int level;
            Feature feature;
            int lines;
            std::vector<int> cells;
        } kPages[] = {
            {5, Feature::Bomb, 8, {68}},
            {12, Feature::Stone, 9, {80, 81, 90, 91, 92}},
            {16, Feature::LightBomb, 8, {70}},
            {18, Feature::Hollow, 9, {88}},
            {21, Feature::Fog, 8, {56, 57, 58, 59}},
            {31, Feature::ThreeMore, 9, {89}},
            {41, Feature::Ice, 9, {74, 75, 79, 80, 87, 88, 92, 93}},
            {51, Feature::Wood, 9, {88}},
            {61, Feature::RandomColor, 8, {45}},
            {71, Feature::Thorn, 8, {47}},
            {91, Feature::Padlock, 8, {68}},
            {101, Feature::Cloud, 8, {47}},
            {146, Feature::Rocket, 8, {80}},
            {161, Feature::Quimbs, 9, {68}},
            {176, Feature::OneMoreOrFewer, 9, {78}},
            {206, Feature::LayeredIce, 8, {56}},
            {221, Feature::Paint, 8, {68}},
            {236, Feature::BlackHole, 8, {45}},
            {266, Feature::Gift, 9, {68}},
        };
        for (const auto& page : kPages) {
            if (page.level != level_.number) continue;
            // A taller board moves the cells down by whole pairs of lines, which keeps their place
            // within the line as long and short lines alternate. For a page of 8 lines, a level of
            // 12 or 13 moves them by two pairs, and one of 9 or fewer leaves them where they are.
            const int shift = rules::kPairCells * std::max(0, (level_.totalLine - page.lines) / 2);
            for (const int cell : page.cells) {
                // A cell moved off the board counts as empty here and is reported like one with
                // the wrong content.
                if (!holds(cell + shift) || !shows(*at(cell + shift), page.feature)) {
                    // The feature's value serves as the index into kFeatures, so that table must
                    // keep the order of the enum.
                    fault(format("the tutorial points at cell %d, which holds no %s", cell + shift,
                                 std::string(kFeatures[static_cast<int>(page.feature)].name).c_str()));
                }
            }
        }
    }

    const Level& level_;
    std::vector<std::string> faults_;
};

} // namespace

// Empty when the count is within the limit. Otherwise the text starts with its verb, and the
// caller puts the subject before it, as checkSettings does with "it ".
std::string countFault(const Level& level) {
    // No one typed more into the editor: the file was damaged or edited by hand.
    if (level.shots <= editor::kMostBoxNumber) return "";
    return format("gives %d %s, more than the %d that the editor can set", level.shots,
                  level.mode == toInt(GameMode::Time) ? "seconds" : "shots", editor::kMostBoxNumber);
}

// An empty list means that no check objected. The order of the faults is that of the checks in
// run().
std::vector<std::string> findFaults(const Level& level) {
    return Inspection(level).run();
}
