/*
 * Covers reading and writing level files, finding rule faults, comparing layouts, searching for a
 * shot allowance and generating levels. Most tests build a small level from rows of text with
 * makeLevel and look for a phrase in the faults that findFaults returns, joined into one string.
 * The Campaign fixture generates the levels that are not hand made once, in ascending order and
 * with one shared set of taken layouts; its tests only read that map. The file tests read the
 * shipped levels from the source folder and write to the test data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>

#include "tests/support/TestFolders.h"
#include "tools/levels/Allowance.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Rules.h"

namespace {

/// Lines of cells separated by spaces: "." is empty, else kind[/props[/lock[/face[/left/right]]]].
Level makeLevel(const std::vector<std::string>& rows, int number = 330, int mode = 1) {
    // These settings break no rule by themselves, so a fault comes from the cells, the number, the
    // mode or whatever a test changes afterwards.
    Level level;
    level.number = number;
    level.mode = mode;
    level.shots = 20;
    level.oneStar = 100;
    level.twoStars = 200;
    level.threeStars = 300;
    // The lines must exist before the loop stores cells into them by index.
    level.resize(static_cast<int>(rows.size()));
    for (std::size_t line = 0; line < rows.size(); ++line) {
        std::istringstream words(rows[line]);
        std::string word;
        // The counter also advances for ".", so an empty cell keeps its place: in ". 4" the 4
        // lands in cell 1. The caller keeps a row within the width of its line, as nothing here
        // checks it.
        for (int cell = 0; words >> word; ++cell) {
            if (word == ".") continue;
            // Parts that a word leaves out stay 0, so "1/0/31" becomes {1, 0, 31, 0, 0, 0}. A part
            // that is not a number makes std::stoi throw and fails the test.
            int values[6] = {};
            std::istringstream parts(word);
            std::string part;
            for (int i = 0; i < 6 && std::getline(parts, part, '/'); ++i) values[i] = std::stoi(part);
            level.lines[line][cell] = {values[0], values[1], values[2], values[3], values[4], values[5]};
        }
    }
    // Taken from the level itself, so that the stated total agrees with the rows unless a test
    // overwrites it.
    level.totalLine = level.lineCount();
    for (const auto& line : level.lines) {
        for (const LevelCell& cell : line) level.animals += cell.kind == toInt(BubbleColor::Animal);
    }
    return level;
}

// Stream buffer iterators keep spaces and line ends, which the exact comparison of files needs. A
// file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LevelFile, WritesWhatTheEditorWrote) {
    const std::string path = test::sourceFolder() + "content/levels/Level_7.plist";
    const auto level = readLevel(path);
    ASSERT_TRUE(level);
    // Two facts of one known level are pinned here, because a reader and a writer that share a
    // mistake could still agree in the loop below. The indices count from 0: this is the sixth
    // line, second cell.
    EXPECT_EQ(level->lineCount(), 10);
    EXPECT_EQ(level->lines[5][1].kind, toInt(BubbleColor::Animal));
    for (int number = 1; number <= kLevelCount; ++number) {
        const std::string shipped = levelPath(test::sourceFolder() + "content/levels", number);
        const auto read = readLevel(shipped);
        // Stops at the first unreadable level, since the next line dereferences the result.
        ASSERT_TRUE(read) << shipped;
        EXPECT_EQ(writeLevelText(*read), readFile(shipped)) << shipped;
    }
}

TEST(LevelFile, KeepsEveryLayerAndCutsTrailingZeros) {
    // The first row puts its 4 in the eleventh cell. The second row has the locks 0, 1 and 28,
    // which is the layer text expected below, without zeros after it. The third row is a single
    // zero cell and so counts as empty.
    Level level = makeLevel({"1/2 7 20/8 . . . . . . . 4", "36/0/0/0/1/2 1/0/1 1/0/28", "0", "5/0/0/2"}, 300);
    level.keepsColors = true;
    const std::string path = test::dataFolder() + "Level_300.plist";
    ASSERT_TRUE(writeLevel(level, path));
    const std::string text = readFile(path);
    EXPECT_NE(text.find("<key>NewFogs</key>"), std::string::npos);
    EXPECT_NE(text.find("<string>0,1,28</string>"), std::string::npos) << "the lock layer of line 2";
    EXPECT_EQ(text.find("<key>3</key>"), std::string::npos) << "an empty line has no entry";

    const auto back = readLevel(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lines, level.lines);
    // The empty third line has no entry in the file, yet it still counts towards the total.
    EXPECT_EQ(back->totalLine, 4);
    EXPECT_TRUE(back->keepsColors);
}

TEST(LevelRules, AcceptsASoundLevel) {
    const Level level = makeLevel({"1 1 2 2 3 3", "1 2 9 3", ". 4 4 17 4", ". . 4 4"}, 300, 3);
    EXPECT_EQ(findFaults(level), std::vector<std::string>{});
}

TEST(LevelRules, NamesEachBrokenRule) {
    // Several rows come in pairs that show both sides of a rule. Kind 20 without props 8 is a
    // fault, and so is props 8 on another kind. Lock 1 followed by lock 31 passes, lock 22 in its
    // place has no end, and 31 without a lock 1 runs from no padlock. Lines alternate between 11
    // and 10 cells, so the sixth cell of the seventh line is cell 3 * 21 + 5 = 68, where the
    // passing level 5 has its bomb.
    const struct {
        std::vector<std::string> rows;
        int number;
        int mode;
        // Empty when the level must have no fault at all; otherwise a piece of text that must
        // occur somewhere among the faults, which may include others.
        std::string fault;
    } cases[] = {
        {{"1 1", "", ". . . . 2"}, 300, 1, "hang from neither"},
        {{"1 1", ". 23", ". . 2"}, 300, 1, ""},
        {{"1 1 9"}, 300, 1, "an animal outside mode 3"},
        {{"1 1 2"}, 300, 3, "mode 3 without an animal"},
        {{"1 1 2"}, 300, 2, "mode 2 is neither 1 nor 3"},
        {{"1 20 2"}, 300, 1, "kind 20 with props 8"},
        {{"1 3/8 2"}, 300, 1, "kind 20 with props 8"},
        {{"1 7/0/1 2"}, 300, 1, "padlocks and ice lie only on colours"},
        {{"1 15/7 2"}, 300, 1, "padlocks and ice lie only on colours"},
        {{"1 1/0/1 1/0/31"}, 300, 1, ""},
        {{"1 1/0/1 1/0/22 1"}, 300, 1, "has no end"},
        {{"1 1 1/0/31"}, 300, 1, "runs from no padlock"},
        {{"1 17 2"}, 300, 1, "lacks a neighbour cell"},
        {{"1 1 1 1 1 1", "1 17 1 17 1", "1 1 1 1 1 1"}, 300, 1, "shares cells"},
        {{"1 23/11 2"}, 300, 1, "a gift hides"},
        {{"1 36/0/0/0/1/2 2"}, 300, 1, "needs \"IsContainColor\""},
        {{"1 36/0/0/0/1 2"}, 300, 1, "needs two halves"},
        {{"1 1 15 2"}, 4, 1, "a bomb before level 5"},
        {{"1 1/2 2"}, 20, 1, "a fog before level 21"},
        {{"1 1 2", "", "1"}, 300, 1, "hang from neither"},
        {{"1 28 2"}, 300, 1, "unknown kind 28"},
        {{"1 1 10"}, 300, 1, "unknown kind 10"},
        {{"1 1 2"}, 1, 1, "level 1 is played in mode 3"},
        {{"1 1 1"}, 3, 1, "two colours or more"},
        {{"1 2", "1", "1 2", "1", "1 2", "1", "1 2 1 2 1 15"}, 5, 1, ""},
        {{"1 1 2 15"}, 5, 1, "points at cell 68, which holds no bomb"},
    };
    for (const auto& [rows, number, mode, fault] : cases) {
        const std::vector<std::string> faults = findFaults(makeLevel(rows, number, mode));
        std::string all;
        for (const std::string& found : faults) all += found + "; ";
        if (fault.empty()) {
            EXPECT_TRUE(faults.empty()) << rows[0] << ": " << all;
        } else {
            EXPECT_NE(all.find(fault), std::string::npos) << rows[0] << ": " << all;
        }
    }
}

TEST(LevelRules, HoldsTheSettingsToTheEditorsForm) {
    Level level = makeLevel({"1 1 2"}, 300);
    level.totalLine = 0;
    level.hasGuideBoosts = true;
    level.isNewLevel = false;
    level.twoStars = 50;
    level.animals = 0;
    const std::vector<std::string> faults = findFaults(level);
    std::string all;
    for (const std::string& found : faults) all += found + "; ";
    for (const char* expected : {"\"TotalLine\" is 0, but line 1", "guideboosts", "IsNewLevel", "do not rise"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in " << all;
    }
    Level tall = makeLevel({"1"}, 300);
    // Index 85 is the 86th line. The total is moved along with it, so that it does not contradict
    // the cells.
    tall.resize(86);
    tall.lines[85][0].kind = 1;
    tall.totalLine = 86;
    EXPECT_FALSE(findFaults(tall).empty());
}

TEST(LevelRules, GiveNoMoreShotsOrSecondsThanTheEditorCanSet) {
    const struct {
        int mode;
        int shots;
        std::string fault;
    } cases[] = {
        {1, 99'999'999, ""},
        {1, 100'000'000, "it gives 100000000 shots, more than the 99999999 that the editor can set"},
        {3, 999'999'999, "it gives 999999999 shots"},
        {2, 2'147'483'647, "it gives 2147483647 seconds"},
    };
    for (const auto& [mode, shots, fault] : cases) {
        // The 9 is an animal, which mode 1 does not allow, and mode 2 is itself a fault. Other
        // faults may therefore be present, and the checks look only at the sentence about the
        // limit.
        Level level = makeLevel({"1 1 2 9"}, 300, mode);
        level.shots = shots;
        std::string all;
        for (const std::string& found : findFaults(level)) all += found + "; ";
        // The sentence must appear exactly when a fault is expected. The check after it compares
        // the wording and passes by itself for an empty fault, because an empty string is found in
        // any text.
        EXPECT_EQ(all.find("that the editor can set") != std::string::npos, !fault.empty()) << shots << ": " << all;
        EXPECT_NE(all.find(fault), std::string::npos) << shots << ": " << all;
    }
}

TEST(LayoutKey, IsTheSameMirroredAndRecoloured) {
    const Level level = makeLevel({"1 1 2 . 3", "4 4 36/0/0/0/1/2"});
    // Mirroring runs across the full width: in the 11 cells of the first line the 3 moves from
    // cell 4 to cell 6, and in the 10 cells of the second the 36 moves from cell 2 to cell 7. Its
    // halves swap sides as well, from 1/2 to 2/1.
    const Level mirrored = makeLevel({". . . . . . 3 . 2 1 1", ". . . . . . . 36/0/0/0/2/1 4 4"});
    // Colours are renamed one to one, 1 to 5, 2 to 6, 3 to 1 and 4 to 2, and the halves follow the
    // same renaming.
    const Level recoloured = makeLevel({"5 5 6 . 1", "2 2 36/0/0/0/5/6"});
    // Only the halves are swapped, without mirroring the rest, which makes a different layout.
    const Level other = makeLevel({"1 1 2 . 3", "4 4 36/0/0/0/2/1"});
    EXPECT_EQ(layoutKey(level), layoutKey(mirrored));
    EXPECT_EQ(layoutKey(level), layoutKey(recoloured));
    EXPECT_NE(layoutKey(level), layoutKey(other));
}

TEST(HandMade, AreTheFirstTwentyAndEveryIntroduction) {
    int count = 0;
    // Each true adds 1 to the count. A change to the set of hand-made levels has to change the
    // total below too.
    for (int level = 1; level <= kLevelCount; ++level) count += isHandMade(level);
    EXPECT_EQ(count, 40);
    for (const int level : {1, 20, 21, 31, 116, 146, 266, 296}) EXPECT_TRUE(isHandMade(level)) << level;
    for (const int level : {22, 30, 100, 115, 325}) EXPECT_FALSE(isHandMade(level)) << level;
}

TEST(Generator, RemakesALevelFromALaterTry) {
    const Generator generator(1);
    std::set<std::string> taken;
    int first = -1;
    const Level level = generator.make(22, taken, 0, &first);
    int again = -1;
    // The third argument is the try to start from and the last receives the try that was used, so
    // starting at first + 1 must end on a later one.
    const Level remade = generator.make(22, taken, first + 1, &again);
    EXPECT_GT(again, first);
    EXPECT_NE(layoutKey(remade), layoutKey(level));
    EXPECT_TRUE(findFaults(remade).empty());
    // The same try gives the same level, so that a remade level can be made alone.
    std::set<std::string> fresh;
    int same = -1;
    // Starts right at the try found above, with an empty set, so that layouts noted by the earlier
    // calls cannot bar this one.
    EXPECT_EQ(layoutKey(generator.make(22, fresh, again, &same)), layoutKey(remade));
    EXPECT_EQ(same, again);
}

// Sorted, the games needed 3, 5, 5, 8 and 251 shots. An allowance of 5 is enough for three of the
// five, which covers a share of 0.5.
TEST(Allowance, StartsFromTheShotsThatTheWantedShareNeeded) {
    // A lost game counts as needing more than the most.
    EXPECT_EQ(firstAllowance({8, 3, 251, 5, 5}, 0.5, 4, 250), 5);
    // Nine tenths of five games takes in the lost one too, and its 251 is cut to the most allowed,
    // 250.
    EXPECT_EQ(firstAllowance({8, 3, 251, 5, 5}, 0.9, 4, 250), 250);
    // Every game needed 3 shots, which is raised to the least allowed, 4.
    EXPECT_EQ(firstAllowance({3, 3, 3}, 0.5, 4, 250), 4);
}

TEST(Allowance, SettlesOnThePlayedAllowanceNearestTheAim) {
    // Shares of wins by allowance as steep as a real level's: a shot moves them up to a quarter.
    const auto steep = [](int shots) { return 1 / (1 + std::exp(-(shots - 25.5) / 2.0)); };
    // No allowance comes close to 0.55 here: 0.85 is 0.30 away and 0.2 is 0.35 away, so the search
    // must end on 10, the first beyond the jump.
    const auto cliff = [](int shots) { return shots < 10 ? 0.2 : 0.85; };
    // With a constant rate the search has to run to an end of its range: to 4 when every game is
    // won, to 250 when none is.
    const auto always = [](int) { return 1.0; };
    const auto never = [](int) { return 0.0; };
    // On the steep curve 26 shots win about 0.56 and 27 about 0.68, so an aim of 0.67 keeps 27
    // whether the search starts below or above it. For 0.30, 24 shots with about 0.32 beat 23 with
    // about 0.22.
    const struct {
        std::function<double(int)> rate;
        double target;
        int first;
        int kept;
    } cases[] = {
        {steep, 0.67, 24, 27}, {steep, 0.67, 33, 27}, {steep, 0.30, 31, 24},  {cliff, 0.55, 5, 10},
        {cliff, 0.55, 30, 10}, {always, 0.6, 8, 4},   {never, 0.6, 200, 250},
    };
    for (const auto& [rate, target, first, kept] : cases) {
        AllowanceSearch search(target, first, 4, 250);
        std::set<int> played;
        for (int round = 0; round < 8 && !search.isSettled(); ++round) {
            // Noted before the result is reported, because heard may move the allowance on to the
            // next step.
            played.insert(search.allowance());
            search.heard(rate(search.allowance()));
        }
        EXPECT_TRUE(search.isSettled()) << "aim " << target << " from " << first;
        EXPECT_EQ(search.allowance(), kept) << "aim " << target << " from " << first;
        EXPECT_TRUE(played.contains(search.allowance())) << "aim " << target << " from " << first;
    }
    // Cut short, a search keeps what it played rather than the step it would take next.
    AllowanceSearch cut(0.5, 40, 4, 250);
    cut.heard(0.1);
    // Makes sure that the search has moved away from 40; otherwise keepNearest would have nothing
    // to take back.
    ASSERT_NE(cut.allowance(), 40);
    cut.keepNearest();
    EXPECT_EQ(cut.allowance(), 40);
}

/// The whole generated campaign, made once.
class Campaign : public testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite. The taken set passes from
    // level to level, so the order of the numbers is part of the result.
    static void SetUpTestSuite() {
        const Generator generator(1);
        std::set<std::string> taken;
        for (int number = 1; number <= kLevelCount; ++number) {
            if (!isHandMade(number)) levels_.emplace(number, generator.make(number, taken));
        }
    }
    // Static because every test gets a fixture object of its own.
    static std::map<int, Level> levels_;
};
std::map<int, Level> Campaign::levels_;

TEST_F(Campaign, KeepsTheRulesAndNeverRepeatsALayout) {
    std::set<std::string> keys;
    for (const auto& [number, level] : levels_) {
        EXPECT_EQ(findFaults(level), std::vector<std::string>{}) << "level " << number;
        // The insertion reports false for a key that is already there. Mirrored and recoloured
        // copies share a key, so they count as repeats too.
        EXPECT_TRUE(keys.insert(layoutKey(level)).second) << "level " << number;
        EXPECT_EQ(level.number, number);
    }
}

TEST_F(Campaign, PractisesEveryFeatureAfterItsIntroduction) {
    for (const FeatureInfo& info : kFeatures) {
        // The map is walked in order of level number, so the front is the first level that shows
        // the feature and the back the last.
        std::vector<int> showing;
        for (const auto& [number, level] : levels_) {
            const bool shown = std::ranges::any_of(level.lines, [&](const auto& line) {
                return std::ranges::any_of(line, [&](const LevelCell& cell) { return shows(cell, info.feature); });
            });
            if (shown) showing.push_back(number);
        }
        EXPECT_GE(showing.size(), 5u) << info.name;
        // Ends the test here, since front and back need at least one entry.
        ASSERT_FALSE(showing.empty()) << info.name;
        // Hand-made levels are not in the map, so the count starts at the first generated one. A
        // feature that begins at the hand-made level 21 starts from 22 and must show by 25.
        int firstGenerated = info.firstLevel;
        while (isHandMade(firstGenerated)) ++firstGenerated;
        EXPECT_LE(showing.front(), firstGenerated + 3) << info.name << " is practised right after its level";
        // A feature from level 21 must still show at 61 or later; those that begin at 250 or
        // beyond are exempt.
        if (info.firstLevel < 250) {
            EXPECT_GE(showing.back(), info.firstLevel + 40) << info.name << " comes back";
        }
    }
}

TEST_F(Campaign, AlternatesModesAndGrowsTaller) {
    int run = 0;
    int lastMode = 0;
    int lastNumber = 0;
    int longest = 0;
    std::map<int, int> modes;
    std::vector<int> early;
    std::vector<int> late;
    for (const auto& [number, level] : levels_) {
        // A run grows only across neighbouring numbers. Level 31 is hand made, so level 32 starts
        // again at 1 even if it has the mode of level 30.
        run = level.mode == lastMode && number == lastNumber + 1 ? run + 1 : 1;
        lastMode = level.mode;
        lastNumber = number;
        longest = std::max(longest, run);
        ++modes[level.mode];
        if (number <= 80) early.push_back(level.lineCount());
        if (number > 275) late.push_back(level.lineCount());
        EXPECT_LE(level.lineCount(), kMostLines);
    }
    EXPECT_LE(longest, 3);
    EXPECT_GT(modes[1], 80);
    EXPECT_GT(modes[3], 80);
    const auto mean = [](const std::vector<int>& lines) {
        // The start value 0.0 makes the sum a double, so the division keeps its fraction.
        return std::accumulate(lines.begin(), lines.end(), 0.0) / lines.size();
    };
    EXPECT_GT(mean(late), 2 * mean(early));
}

} // namespace
