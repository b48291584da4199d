/*
 * Scores a candidate shot by playing out its effects on a Sight that stays unchanged. Removed
 * cells are only marked in gone_, so each later step sees the board as the earlier ones left it,
 * and one running value collects every gain and loss. What the shot passes through goes first,
 * then the landing is settled as a fed black hole, a booster or a colour match, then the
 * neighbours react, and last falls what has lost its hold. Marks and value are not reset, so a
 * Forecast serves for one run.
 */
#include "tools/bot/Forecast.h"

#include <algorithm>

using namespace rules;
using enum BubbleColor;

namespace bot {
namespace {

constexpr std::size_t kSmallestMatch = 3;

/// What setting a kind off brings besides its own cell.
float prizeOf(BubbleColor kind) {
    // touchNeighbours also reads a nonzero prize as "goes off when touched", so a prize for a new
    // kind changes more than its score.
    switch (kind) {
        case ThreeMoreShots:
            return 10;
        case Quimbs:
            return 8;
        case Paint:
            return 5;
        case OneMoreShot:
            return 3;
        case OneFewerShot:
            return -4;
        default:
            return 0;
    }
}

/// What being rid of a bubble is worth.
float worthOf(const BubbleModel& bubble) {
    // The first match counts alone: a padlocked animal is worth 8, not 14.
    if (bubble.is(Animal)) return 8;
    if (bubble.hasPadlock()) return 6;
    return isPlainColor(bubble.bubbleColor) ? 1 : 1.5f;
}

// Gives the index into setNear along which a rocket flies, 2 for Rocket0. It takes rocket kinds
// only, as others would index outside the table.
int rocketStep(BubbleColor kind) {
    constexpr int kSlots[] = {2, 0, 1, 3};
    return kSlots[toInt(kind) - toInt(Rocket0)];
}

/// Plays one landing through in the mind.
class Forecast {
public:
    // The landing cell may lie beyond the last bubble: with a last index of 40 and a landing at
    // 45, gone_ gets 46 entries.
    Forecast(const Sight& sight, const BubbleModel& shot, int cell)
        : sight_(sight), shot_(shot), cell_(cell), gone_(std::max(sight.getIndexOfLastBubble(), cell) + 1, false) {}

    float run(const std::vector<int>& passed) {
        for (const int cell : passed) blast(cell);
        if (cell_ != kNoCell && !feedBlackHole()) {
            const bool hasCleared = shot_.hasBlastProps() ? useBooster() : match();
            // Called on a line of its own so that the neighbours react even when the shot has
            // cleared something.
            const bool isPopped = touchNeighbours();
            staysOnBoard_ = !hasCleared && !isPopped;
        }
        if (hasRemoved_) drop();
        return value_ + (staysOnBoard_ ? valueOfMiss() : 0);
    }

private:
    const BubbleModel* at(int cell) const {
        const BubbleModel* bubble = sight_.at(cell);
        return bubble && !gone_[cell] ? bubble : nullptr;
    }
    const BubbleModel* openAt(int cell) const {
        const BubbleModel* bubble = at(cell);
        return bubble && bubble->checkWhetherBoundBubble() ? bubble : nullptr;
    }

    void remove(const BubbleModel& bubble) {
        gone_[bubble.index] = true;
        hasRemoved_ = true;
        value_ += worthOf(bubble);
    }

    /// Removes what is in a cell, and sets it off.
    void blast(int cell) {
        const BubbleModel* bubble = at(cell);
        if (!bubble || bubble->hasChain()) return;
        // Marking comes before the chain reaction, so that two bombs side by side do not set each
        // other off without end.
        remove(*bubble);
        value_ += prizeOf(bubble->bubbleColor);
        if (bubble->is(Bomb, BlackHole)) {
            for (const int near : setNear(cell)) blast(near);
        } else if (bubble->is(LightBomb)) {
            sweepRow(cell);
        } else if (isRocket(bubble->bubbleColor)) {
            const int slot = rocketStep(bubble->bubbleColor);
            for (int next = setNear(cell)[slot]; next >= sight_.getFirstCell(); next = setNear(next)[slot]) blast(next);
        }
    }

    void sweepRow(int cell) {
        const int line = getLineNumberWithIndex(cell);
        for (int each = getFirstIndexOfLine(line); each < getFirstIndexOfLine(line + 1); ++each) blast(each);
    }

    // Only the first open hole in setNear's order is fed. It swallows the shot, so no match,
    // neighbour or miss is counted after it.
    bool feedBlackHole() {
        for (const int cell : setNear(cell_)) {
            const BubbleModel* hole = openAt(cell);
            if (!hole || !hole->is(BlackHole)) continue;
            if (hole->blackHoleLevel == BlackHoleLevel::Ready) blast(cell);
            value_ += 1;
            return true;
        }
        return false;
    }

    bool useBooster() {
        if (shot_.has(BubbleProps::Energy)) {
            for (const int cell : setEnergyNear(cell_)) blast(cell);
        } else if (shot_.has(BubbleProps::Lightning)) {
            sweepRow(cell_);
        }
        // A boosted shot counts as having cleared, even if it hit nothing, and so is never scored
        // as a miss.
        return true;
    }

    /// The bubbles of a colour that touch the landing cell or each other.
    std::vector<int> groupOf(BubbleColor color) const {
        // The landing cell stands for the shot and counts towards the size: two matching bubbles
        // make a group of 3. The list grows while it is walked, hence the index.
        std::vector<int> group{cell_};
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (const int cell : setNear(group[next])) {
                const BubbleModel* bubble = openAt(cell);
                if (bubble && bubble->showsColor(color) && std::ranges::find(group, cell) == group.end()) {
                    group.push_back(cell);
                }
            }
        }
        return group;
    }

    void burst(const std::vector<int>& group) {
        for (const int cell : group) {
            const BubbleModel* bubble = at(cell);
            if (!bubble) continue;
            // These stay on the board, so they can still hold up others in drop.
            if (bubble->has(BubbleProps::Ice) || bubble->is(DoubleColor)) {
                value_ += 0.8f;
            } else {
                remove(*bubble);
            }
        }
    }

    bool match() {
        if (shot_.has(BubbleProps::Color)) {
            // Every plain colour bursts here without the minimum of three.
            for (int color = 1; color <= kPlainColorCount; ++color) burst(groupOf(static_cast<BubbleColor>(color)));
            return true;
        }
        const std::vector<int> group = groupOf(shot_.bubbleColor);
        if (group.size() < kSmallestMatch) return false;
        burst(group);
        return true;
    }

    /// True when a neighbour takes the shot off the board.
    bool touchNeighbours() {
        bool isPopped = false;
        for (const int cell : setNear(cell_)) {
            const BubbleModel* bubble = openAt(cell);
            if (!bubble) continue;
            const BubbleColor kind = bubble->bubbleColor;
            isPopped |= isWood(kind) || bubble->is(Thorn, Bomb);
            if (bubble->is(Wood2, Wood3) || bubble->has(BubbleProps::Fog)) {
                // Hit but not removed, and tested first, so a fogged bubble brings no prize yet.
                value_ += 0.7f;
            } else if (bubble->is(Wood1, Bomb, LightBomb, Cloud) || isRocket(kind) || prizeOf(kind) != 0) {
                blast(cell);
            }
        }
        return isPopped;
    }

    // Floods from the first visible line and from clouds, wherever they are, through touching
    // bubbles; what the flood does not reach falls.
    void drop() {
        const int secondLine = getFirstIndexOfLine(getLineNumberWithIndex(sight_.getFirstCell()) + 1);
        std::vector<bool> hangs(gone_.size(), false);
        std::vector<int> waiting;
        for (const BubbleModel& bubble : sight_.getBubbles()) {
            if (bubble.index < secondLine || bubble.is(Cloud)) waiting.push_back(bubble.index);
        }
        while (!waiting.empty()) {
            const int cell = waiting.back();
            waiting.pop_back();
            if (!at(cell) || hangs[cell]) continue;
            hangs[cell] = true;
            for (const int near : setNear(cell)) waiting.push_back(near);
        }
        for (const BubbleModel& bubble : sight_.getBubbles()) {
            if (!at(bubble.index) || hangs[bubble.index]) continue;
            // Falling beats bursting slightly, 1.2 against 1 for an ordinary plain bubble, but
            // pays no prize.
            value_ += bubble.has(BubbleProps::Fly) ? 0.3f : worthOf(bubble) + 0.2f;
        }
    }

    float valueOfMiss() const {
        // Away from the long row's end, one neighbour of the shot's colour and two others give
        // -0.8 + 1.5 - 0.2 = 0.5, so a miss can still score above zero.
        float value = cell_ <= kLongRowEnd ? -1.2f : -0.8f;
        for (const int cell : setNear(cell_)) {
            const BubbleModel* bubble = at(cell);
            if (!bubble) continue;
            value += bubble->showsColor(shot_.bubbleColor) ? 1.5f : -0.1f;
        }
        return value;
    }

    const Sight& sight_;
    const BubbleModel& shot_;
    const int cell_;
    std::vector<bool> gone_;
    float value_ = 0;
    bool hasRemoved_ = false;
    bool staysOnBoard_ = false;
};

} // namespace

float forecast(const Sight& sight, const BubbleModel& shot, const Path& path) {
    // Nobody knows what a shot does beyond the edge of the screen.
    constexpr float kBlindShot = -1.5f;
    // Bubbles passed on the way count even without a landing; with none passed, such a shot scores
    // exactly -1.5.
    return Forecast(sight, shot, path.cell).run(path.passed) + (path.cell == kNoCell ? kBlindShot : 0);
}

} // namespace bot
