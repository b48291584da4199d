/*
 * Builds a random board as rows of text, drawing every choice from the generator it is given, so
 * the same generator state gives the same board. Cells are filled from the top down, so that each
 * can be hung from those above; rings and then padlocks with their chains are laid over the
 * result. Each cell is a short string that starts with its kind, and an empty one becomes a dot in
 * the rows.
 */
#include "tests/Board/RandomBoard.h"

#include <algorithm>
#include <string_view>

#include "Board/Rules/Cells.h"

namespace test {
namespace {

constexpr std::string_view kColors = "RBYGVP";
/// Ring centres, animals and double colours are placed apart.
constexpr std::string_view kSpecials = "#o123x**LL<{}>CT+-QcpH?";

class Draft {
public:
    // A board has 3 to 16 lines and uses the first two to four colours. The first cell of the line
    // after the last equals the number of cells: three lines give 11 + 10 + 11 = 32.
    explicit Draft(engine::Random& random)
        : random_(random),
          lines_(3 + below(14)),
          colors_(kColors.substr(0, 2 + below(3))),
          density_(10 + below(45)),
          hasAnimals_(chance(30)),
          cells_(rules::getFirstIndexOfLine(lines_ + 1)) {
        for (int cell = 0; cell < std::ssize(cells_); ++cell) fill(cell);
        // Rings come before padlocks, because addRing replaces a cell's whole text and would cut a
        // chain that ran through it.
        for (int rings = below(4); rings > 0; --rings) addRing(below(cells_.size()));
        for (int padlocks = below(4); padlocks > 0; --padlocks) addPadlock(below(cells_.size()));
    }

    BoardRows rows() const {
        BoardRows rows(lines_);
        for (int cell = 0; cell < std::ssize(cells_); ++cell) {
            rows[rules::getLineNumberWithIndex(cell) - 1] += (holds(cell) ? cells_[cell] : ".") + " ";
        }
        return rows;
    }

private:
    int below(int count) { return random_.lrand48() % count; }
    bool chance(int percent) { return below(100) < percent; }
    char oneOf(std::string_view letters) { return letters[below(letters.size())]; }
    bool holds(int cell) const { return cell >= 0 && cell < std::ssize(cells_) && !cells_[cell].empty(); }
    bool isUnlocked(int cell) const { return holds(cell) && cells_[cell].find(':') == std::string::npos; }

    void fill(int cell) {
        const auto near = rules::setNear(cell);
        // The first two neighbours are the cells above, which are already filled.
        const bool hangs = cell < rules::kLongRowCells || holds(near[0]) || holds(near[1]);
        if (!hangs || chance(8)) return;

        std::string& text = cells_[cell];
        if (hasAnimals_ && chance(5)) {
            text = "A";
        } else if (chance(density_ / 10)) {
            // Leaving out the first colour for the second half keeps the two halves different.
            text = {'D', colors_[0], oneOf(colors_.substr(1))};
        } else {
            text = oneOf(chance(density_) ? kSpecials : colors_);
        }
        text += coverFor(text[0]);
        if (chance(density_ / 5)) text += oneOf("oc");
    }

    std::string coverFor(char kind) {
        if (kind == '?') return "r";
        if (!chance(density_ / 2)) return "";
        if (kColors.find(kind) != kColors.npos) return {oneOf("fiIwwg")};
        return {oneOf(kind == 'C' || kind == 'H' ? "fw" : "fwg")};
    }

    void addRing(int cell) {
        const auto near = rules::setNear(cell);
        // A neighbour off the board is negative, which keeps centres away from the edges. No cell
        // may belong to two rings.
        const auto isFree = [this](int around) { return around >= 0 && std::ranges::count(ringCells_, around) == 0; };
        if (!holds(cell) || !isFree(cell) || !std::ranges::all_of(near, isFree)) return;
        cells_[cell] = oneOf(")(");
        ringCells_.insert(ringCells_.end(), near.begin(), near.end());
        ringCells_.push_back(cell);
    }

    void addPadlock(int cell) {
        constexpr struct {
            int middle;
            int end;
        } kPieces[] = {{23, 29}, {24, 30}, {22, 28}, {22, 31}, {24, 33}, {23, 32}};

        if (!isUnlocked(cell) || kColors.find(cells_[cell][0]) == kColors.npos) return;
        cells_[cell] += ":1";
        // Each of the six directions gets a chain of one to three links with a chance of 40
        // percent.
        for (int direction = 0; direction < std::ssize(kPieces); ++direction) {
            int link = rules::setNear(cell)[direction];
            for (int left = chance(40) ? 1 + below(3) : 0; left > 0 && isUnlocked(link); --left) {
                const int next = rules::setNear(link)[direction];
                const auto [middle, end] = kPieces[direction];
                // A link that cannot be followed by another takes the end piece, even if more were
                // due.
                cells_[link] += ":" + std::to_string(left > 1 && isUnlocked(next) ? middle : end);
                link = next;
            }
        }
    }

    // Must stay the first member: the ones below draw from it as they are initialised, in the
    // order of declaration.
    engine::Random& random_;
    const int lines_;
    const std::string_view colors_;
    /// The share of special kinds, in percent; covers and faces grow with it.
    const int density_;
    const bool hasAnimals_;
    std::vector<std::string> cells_;
    std::vector<int> ringCells_;
};

} // namespace

BoardRows makeRandomBoard(engine::Random& random) {
    return Draft(random).rows();
}

} // namespace test
