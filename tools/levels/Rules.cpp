#include "tools/levels/Rules.h"

#include <algorithm>
#include <set>

#include "Board/Rules/Cells.h"
#include "engine/core/Log.h"
#include "tools/levels/Kinds.h"

using engine::format;

namespace {

class Inspection {
public:
    explicit Inspection(const Level& level) : level_(level) {}

    std::vector<std::string> run() {
        checkSettings();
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
        return faults_;
    }

private:
    void fault(std::string text) { faults_.push_back(std::move(text)); }
    const LevelCell* at(int index) const { return level_.cellAt(index); }
    bool holds(int index) const { return at(index) && !at(index)->isEmpty(); }

    template <class Test>
    int countCells(Test test) const {
        int count = 0;
        for (int index = 0; index < level_.cellCount(); ++index) count += holds(index) && test(*at(index));
        return count;
    }

    void checkSettings() {
        if (!level_.isNewLevel) fault("\"IsNewLevel\" is not 1");
        if (level_.hasGuideBoosts) fault("it has \"guideboosts\", which the editor does not write back");
        if (level_.mode != 1 && level_.mode != 3) fault(format("mode %d is neither 1 nor 3", level_.mode));
        if (level_.shots <= 0) fault("it gives no shots");
        if (level_.oneStar <= 0 || level_.oneStar > level_.twoStars || level_.twoStars > level_.threeStars) {
            fault(format("star scores %d, %d, %d do not rise", level_.oneStar, level_.twoStars, level_.threeStars));
        }
        int lastUsed = level_.lineCount();
        while (lastUsed > 0 && std::ranges::all_of(level_.lines[lastUsed - 1],
                                                   [](const LevelCell& cell) { return cell == LevelCell{}; })) {
            --lastUsed;
        }
        if (lastUsed > level_.totalLine)
            fault(format("\"TotalLine\" is %d, but line %d is used", level_.totalLine, lastUsed));
        if (level_.totalLine > kMostLines) fault(format("%d lines, more than %d", level_.totalLine, kMostLines));
        for (const std::string& entry : level_.overlongEntries) fault(entry + " is longer than its line");
        if (level_.helpStep != 0 && level_.helpStep != level_.number) {
            fault(format("\"helpstep\" %d is not the level's number", level_.helpStep));
        }
        if (level_.firstBubble != 0 &&
            countCells([&](const LevelCell& cell) { return cell.kind == level_.firstBubble; }) == 0) {
            fault(format("\"firstbubble\" %d is not on the board", level_.firstBubble));
        }
    }

    void checkCell(int index) {
        const LevelCell* cell = at(index);
        if (!cell || cell->isEmpty()) return;
        const std::string where = format("cell %d", index);
        const int code = cell->kind;
        const bool isKnown = (code >= 1 && code <= 19 && code != 10) || code == toInt(BubbleColor::Undrawn) ||
                             (code >= toInt(BubbleColor::Cloud) && code <= 36 && code != 28);
        if (!isKnown) fault(format("%s holds the unknown kind %d", where.c_str(), code));
        if ((code == toInt(BubbleColor::Undrawn)) != (cell->props == toInt(BubbleProps::RandomColor))) {
            fault(where + ": a random colour is kind 20 with props 8");
        }
        if (cell->props < 0 || cell->props > toInt(BubbleProps::Gift))
            fault(format("%s has the unknown props %d", where.c_str(), cell->props));
        if (cell->lock < 0 || cell->lock > lock::kLastEnd)
            fault(format("%s has the unknown lock %d", where.c_str(), cell->lock));
        if (cell->face < 0 || cell->face > 2) fault(format("%s has the unknown face %d", where.c_str(), cell->face));
        const bool isCovered =
            cell->lock != 0 || cell->props == toInt(BubbleProps::Ice) || cell->props == toInt(BubbleProps::LayeredIce);
        if (isCovered && !isColorCode(code)) fault(where + ": padlocks and ice lie only on colours");
        const bool hidesBadly = code == toInt(BubbleColor::RingRight) || code == toInt(BubbleColor::RingLeft) ||
                                code == toInt(BubbleColor::Cloud) || code == toInt(BubbleColor::BlackHole);
        if (cell->props == toInt(BubbleProps::Gift) && hidesBadly)
            fault(where + ": a gift hides a kind that it must not");
        if (code == toInt(BubbleColor::DoubleColor)) {
            if (!isColorCode(cell->left) || !isColorCode(cell->right))
                fault(where + ": a double colour needs two halves");
            if (!level_.keepsColors) fault(where + ": a double colour needs \"IsContainColor\"");
        } else if (cell->left != 0 || cell->right != 0) {
            fault(where + ": only a double colour has halves");
        }
        if (code == toInt(BubbleColor::Animal) && level_.mode != 3) fault(where + ": an animal outside mode 3");
    }

    void checkHanging() {
        std::vector<int> reached;
        std::vector<bool> seen(level_.cellCount());
        for (int index = 0; index < level_.cellCount(); ++index) {
            if (holds(index) && (index < rules::kLongRowCells || at(index)->kind == toInt(BubbleColor::Cloud))) {
                seen[index] = true;
                reached.push_back(index);
            }
        }
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const int near : rules::setNear(reached[next])) {
                if (near >= 0 && holds(near) && !seen[near]) {
                    seen[near] = true;
                    reached.push_back(near);
                }
            }
        }
        const int loose = countCells([](const LevelCell&) { return true; }) - static_cast<int>(reached.size());
        if (loose > 0) fault(format("%d bubbles hang from neither the top row nor a cloud", loose));
    }

    void checkAnimals() {
        const int animals = countCells([](const LevelCell& cell) { return cell.kind == toInt(BubbleColor::Animal); });
        if (level_.mode == 3 && animals == 0) fault("mode 3 without an animal");
        if (level_.mode == 3 && level_.animals != animals) {
            fault(format("\"animals\" is %d, but %d are on the board", level_.animals, animals));
        }
    }

    void checkChains() {
        // The middle piece and the end piece of a chain that leaves a padlock in each direction.
        constexpr struct {
            int middle;
            int end;
        } kPieces[] = {{23, 29}, {24, 30}, {22, 28}, {22, 31}, {24, 33}, {23, 32}};
        const auto isChain = [&](int index) { return holds(index) && at(index)->lock > lock::kLastPadlock; };
        std::set<int> linked;
        for (int index = 0; index < level_.cellCount(); ++index) {
            if (!holds(index) || at(index)->lock == 0 || at(index)->lock > lock::kLastPadlock) continue;
            for (int direction = 0; direction < 6; ++direction) {
                int link = rules::setNear(index)[direction];
                while (link >= 0 && isChain(link) && !linked.contains(link)) {
                    const int piece = at(link)->lock;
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

    void checkRings() {
        std::set<int> taken;
        for (int index = 0; index < level_.cellCount(); ++index) {
            if (!holds(index) ||
                (at(index)->kind != toInt(BubbleColor::RingRight) && at(index)->kind != toInt(BubbleColor::RingLeft)))
                continue;
            const auto near = rules::setNear(index);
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
            if (level_.number >= info.firstLevel) continue;
            if (countCells([&](const LevelCell& cell) { return shows(cell, info.feature); }) > 0) {
                fault(format("it shows a %s before level %d", std::string(info.name).c_str(), info.firstLevel));
            }
        }
    }

    const Level& level_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> findFaults(const Level& level) {
    return Inspection(level).run();
}
