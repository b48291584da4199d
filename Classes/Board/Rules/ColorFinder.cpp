/*
 * Collects the bubbles that one bubble sets off, by flooding through colours or by taking a fixed
 * area around it. The origin is entered first, and its kind then picks one way of searching. Every
 * way adds to the same list, which also serves as the queue of the floods, while a map by cell
 * keeps out duplicates. A last pass marks the members. Results are written onto the models of the
 * board themselves, so they outlast the search.
 */
#include "Board/Rules/ColorFinder.h"

#include <algorithm>
#include <unordered_map>

namespace rules {
namespace {

class ColorFinder {
public:
    ColorFinder(const BoardView& view, BubbleModel& origin) : view_(view), origin_(origin) { add(origin); }

    std::vector<BubbleModel*> search() {
        // The order decides for a bubble of several kinds: a colour booster comes before energy,
        // and both before bomb and black hole.
        if (origin_.has(BubbleProps::Color)) {
            searchEveryColor();
        } else if (origin_.has(BubbleProps::Energy)) {
            blast(setEnergyNear(origin_.index), false);
        } else if (origin_.is(BubbleColor::Bomb, BubbleColor::BlackHole)) {
            blast(setNear(origin_.index), true);
        } else {
            origin_.bubbleAction = BubbleAction::Matched;
            // A double bubble floods its left colour first. The right colour then starts from all
            // members found so far, not just from the origin.
            forEachColor(origin_, [this](BubbleColor color) { recursionAlgorithm(color); });
        }

        // One booster in the group changes the action of every member, even of those that a blast
        // has already marked.
        const bool isBoosted =
            std::ranges::any_of(sameBubbles_, [](auto* member) { return member->has(BubbleProps::Color); });
        for (BubbleModel* member : sameBubbles_) {
            if (isBoosted) member->bubbleAction = BubbleAction::ColorMatched;
            member->isClear = true;
        }
        return sameBubbles_;
    }

private:
    // False for a cell that is already in the group, which is what ends the floods.
    bool add(BubbleModel& bubble) {
        if (!sameDicBubbles_.try_emplace(bubble.index, &bubble).second) return false;
        sameBubbles_.push_back(&bubble);
        return true;
    }

    template <class Visit>
    static void forEachColor(const BubbleModel& bubble, Visit visit) {
        if (!bubble.is(BubbleColor::DoubleColor)) return visit(bubble.bubbleColor);
        visit(bubble.doubleLeftColor);
        visit(bubble.doubleRightColor);
    }

    template <class Cells>
    void blast(const Cells& cells, bool skipsSpentBombs) {
        // Bubbles in the area join whatever their colour, but chained ones stay out. Nothing
        // spreads from them.
        origin_.bubbleAction = BubbleAction::Blasted;
        for (const int cell : cells) {
            BubbleModel* bubble = view_.grid.at(cell);
            if (!bubble || bubble->hasChain()) continue;
            if (skipsSpentBombs && bubble->is(BubbleColor::Bomb) && bubble->haveDoBomb) continue;
            bubble->bubbleAction = BubbleAction::Blasted;
            add(*bubble);
        }
    }

    /// Every coloured neighbour joins, and each member spreads by its own colour.
    void searchEveryColor() {
        // Sets no actions: the origin is a booster here, so the last pass in search() marks the
        // whole group.
        for (const int cell : setNear(origin_.index)) {
            BubbleModel* bubble = view_.grid.at(cell);
            if (!bubble || !bubble->checkWhetherBoundBubble()) continue;
            if (isPlainColor(bubble->bubbleColor) || bubble->is(BubbleColor::DoubleColor)) add(*bubble);
        }
        // The list grows inside the loop, so it is walked by position; an iterator would not
        // survive push_back. It starts at the origin again, which also brings in neighbouring
        // boosters.
        for (std::size_t next = 0; next < sameBubbles_.size(); ++next) {
            const BubbleModel& member = *sameBubbles_[next];
            forEachColor(member, [&](BubbleColor color) { searchColorBubble(member.index, color); });
        }
    }

    void searchColorBubble(int index, BubbleColor color) {
        for (const int cell : setNear(index)) {
            BubbleModel* bubble = view_.grid.at(cell);
            if (!bubble || !bubble->checkWhetherBoundBubble()) continue;
            if (bubble->showsColor(color) || bubble->has(BubbleProps::Color)) add(*bubble);
        }
    }

    /// Floods one colour from every member so far.
    void recursionAlgorithm(BubbleColor color) {
        for (std::size_t next = 0; next < sameBubbles_.size(); ++next) {
            // A chained member, such as a chained origin, belongs to the group but passes no
            // colour on.
            if (sameBubbles_[next]->hasChain()) continue;
            for (const int cell : setNear(sameBubbles_[next]->index)) {
                BubbleModel* bubble = view_.grid.at(cell);
                if (!bubble || bubble->isClosed()) continue;
                const bool joins = bubble->showsColor(color) ? !bubble->hasChain() : bubble->has(BubbleProps::Color);
                // add() has to come last, since it enters the bubble. A bubble already in the
                // group stops here, so a double bubble keeps the colour that reached it first.
                if (!joins || view_.checkWhetherBubbleAboveUp(cell) || !add(*bubble)) continue;
                bubble->bubbleAction = BubbleAction::Matched;
                if (bubble->is(BubbleColor::DoubleColor)) bubble->doubleClearColor = color;
            }
        }
    }

    const BoardView& view_;
    BubbleModel& origin_;
    std::vector<BubbleModel*> sameBubbles_;
    /// The same members, by cell.
    std::unordered_map<int, BubbleModel*> sameDicBubbles_;
};

} // namespace

std::vector<BubbleModel*> searchSameColor(const BoardView& view, BubbleModel& origin) {
    return ColorFinder(view, origin).search();
}

} // namespace rules
