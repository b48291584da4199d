#include "tests/support/ProcessPerTest.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace test {
namespace {

const std::string kFilterFlag = "--gtest_filter=";
const std::string kOutputFlag = "--gtest_output=";
const std::string kRepeatFlag = "--gtest_repeat=";
// Where a child names each test that it starts, so that one which ran none, or another, is seen. It holds the number
// of a file descriptor that the child inherits.
const char* const kRanVariable = "TARNWICK_TEST_RAN_FD";
const char* const kTotalShardsVariable = "GTEST_TOTAL_SHARDS";
const char* const kShardIndexVariable = "GTEST_SHARD_INDEX";

std::vector<std::string> without(const std::vector<std::string>& arguments, const std::string& flag) {
    std::vector<std::string> kept;
    for (const std::string& argument : arguments) {
        if (!argument.starts_with(flag)) kept.push_back(argument);
    }
    return kept;
}

/// This process's environment without gtest's sharding, which the run has already done: a child would otherwise
/// split its one test between the shards again and run none. `added` goes at the end.
std::vector<std::string> unshardedEnvironment(const std::string& added = "") {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name != kTotalShardsVariable && name != kShardIndexVariable) variables.emplace_back(entry);
    }
    if (!added.empty()) variables.push_back(added);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts this program again; its standard output goes to `output` if that is given, else where this one's goes.
pid_t startSelf(std::vector<std::string> arguments, std::vector<std::string> environment, int output = -1) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    const std::vector<char*> words = pointersTo(arguments);
    const std::vector<char*> variables = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // What this process has printed comes before what the child prints.
    std::fflush(stdout);
    pid_t child = -1;
    const int failed = posix_spawn(&child, words.front(), &actions, nullptr, words.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : child;
}

/// Waits for a child: nothing if it passed, else how it ended, which is left unsaid for an ordinary failure.
std::optional<std::string> failureOf(pid_t child) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return " (did not start)";
    if (WIFSIGNALED(status)) return std::string(" (") + strsignal(WTERMSIG(status)) + ")";
    if (WEXITSTATUS(status) == 0) return std::nullopt;
    // gtest's own status for a failed test, which its output has explained.
    if (WEXITSTATUS(status) == 1) return "";
    return " (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
}

std::string trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(' ');
    return begin == std::string::npos ? "" : text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

/// The full names of the tests that the filter selects, as gtest lists them, disabled ones and those of other shards
/// too.
std::optional<std::vector<std::string>> listedTests(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    // A listing would write a report of its own.
    std::vector<std::string> listing = without(arguments, kOutputFlag);
    listing.push_back("--gtest_list_tests");
    const pid_t child = startSelf(listing, unshardedEnvironment(), ends[1]);
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(ends[0]);
    if (failureOf(child)) return std::nullopt;

    // "Suite." lines, each followed by "  Name" lines; parameterised ones end in "  # GetParam() = ...".
    std::vector<std::string> names;
    std::string suite;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = trimmed(line.substr(0, line.find('#')));
        if (name.empty()) continue;
        if (line.starts_with(' ')) {
            names.push_back(suite + name);
        } else {
            suite = name;
        }
    }
    return names;
}

/// gtest's own rule: a suite or test whose name, or the part after its prefix, begins with DISABLED_.
bool isDisabled(const std::string& fullName) {
    return fullName.starts_with("DISABLED_") || fullName.find(".DISABLED_") != std::string::npos ||
           fullName.find("/DISABLED_") != std::string::npos;
}

struct Shard {
    int index = 0;
    int total = 1;
};

/// A number as gtest reads it from its environment, `unset` if the variable is not set, or nothing if it is not a
/// number.
std::optional<int> numberIn(const char* variable, int unset) {
    const char* text = std::getenv(variable);
    if (!text) return unset;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

/// This run's shard, or nothing if the variables are not as gtest requires.
std::optional<Shard> shardOfThisRun() {
    const std::optional<int> total = numberIn(kTotalShardsVariable, -1);
    const std::optional<int> index = numberIn(kShardIndexVariable, -1);
    if (!total || !index) return std::nullopt;
    if (*total == -1 && *index == -1) return Shard{};
    if (*index < 0 || *index >= *total) return std::nullopt;
    return Shard{*index, *total};
}

struct Selection {
    std::vector<std::string> names;
    std::size_t disabled = 0;
};

/// The tests that this shard runs, and the disabled ones that it reports, as gtest deals them out: the tests that may
/// run go to the shards in turn, and a disabled one goes where the next such test would.
Selection selectedTests(const std::vector<std::string>& listed, const Shard& shard) {
    Selection selection;
    int runnable = 0;
    for (const std::string& name : listed) {
        const bool skipped = isDisabled(name) && !GTEST_FLAG_GET(also_run_disabled_tests);
        if (runnable % shard.total == shard.index) {
            if (skipped) {
                ++selection.disabled;
            } else {
                selection.names.push_back(name);
            }
        }
        if (!skipped) ++runnable;
    }
    return selection;
}

/// Names each test that this process starts on the file of the run that started it, a line each.
class TestsRanReport : public testing::EmptyTestEventListener {
public:
    explicit TestsRanReport(int file) : file_(file) {}

    void OnTestStart(const testing::TestInfo& test) override {
        const std::string line = std::string(test.test_suite_name()) + "." + test.name() + "\n";
        // Written before the test runs, so that one which crashes is named too. A name that does not get through
        // fails the test in the run that reads it.
        [[maybe_unused]] const ssize_t written = write(file_, line.data(), line.size());
    }

private:
    int file_;
};

/// Makes this child report the tests that it starts on the descriptor that the variable names.
void reportTestsRan(const std::string& descriptor) {
    // Not for what this test starts: a program that it runs must not write there.
    unsetenv(kRanVariable);
    // A run that is interrupted ends the test that it waits for, which then leaves nothing behind either.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    char* end = nullptr;
    const long file = std::strtol(descriptor.c_str(), &end, 10);
    if (*end != '\0' || file < 0 || file > INT_MAX || fcntl(static_cast<int>(file), F_SETFD, FD_CLOEXEC) != 0) return;
    testing::UnitTest::GetInstance()->listeners().Append(new TestsRanReport(static_cast<int>(file)));
}

/// What is wrong with what a child ran, given as the lines that it wrote: nothing if it ran the one test it was given.
std::optional<std::string> wrongRun(const std::string& lines, const std::string& name) {
    if (lines == name + "\n") return std::nullopt;
    std::vector<std::string> ran;
    std::istringstream text(lines);
    for (std::string line; std::getline(text, line);) ran.push_back(line);
    if (ran.empty()) return " (ran no test)";
    if (ran.size() == 1) return " (ran " + ran.front() + ")";
    return " (ran " + std::to_string(ran.size()) + " tests)";
}

/// Runs the test in a child of its own, which names what it starts on `ranFile`: nothing if that test and no other
/// ran and passed, else how the child failed.
std::optional<std::string> runApart(const std::vector<std::string>& flags, const std::string& name, int ranFile) {
    std::vector<std::string> one = flags;
    one.push_back(kFilterFlag + name);
    // Else GTEST_REPEAT would repeat it in one process.
    one.push_back(kRepeatFlag + "1");
    const off_t from = lseek(ranFile, 0, SEEK_END);
    const std::string report = std::string(kRanVariable) + "=" + std::to_string(ranFile);
    const std::optional<std::string> failure = failureOf(startSelf(one, unshardedEnvironment(report)));
    if (failure) return failure;

    std::string lines;
    char buffer[4096];
    for (ssize_t count; (count = pread(ranFile, buffer, sizeof buffer, from + lines.size())) > 0;) {
        lines.append(buffer, count);
    }
    return wrongRun(lines, name);
}

std::string tests(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

struct Run {
    std::size_t selected = 0;
    std::size_t disabled = 0;
    std::size_t ran = 0;
    /// Each name with how its process ended.
    std::vector<std::string> failed;
    long long milliseconds = 0;
};

/// Closes the run as gtest closes its own.
void printSummary(const Run& run) {
    std::printf("\n[==========] %s ran, each in a process of its own. (%lld ms total)\n", tests(run.ran).c_str(),
                run.milliseconds);
    std::printf("[  PASSED  ] %s.\n", tests(run.ran - run.failed.size()).c_str());
    if (run.ran < run.selected) {
        std::printf("[  SKIPPED ] %s, after the first failure.\n", tests(run.selected - run.ran).c_str());
    }
    if (!run.failed.empty()) {
        std::printf("[  FAILED  ] %s, listed below:\n", tests(run.failed.size()).c_str());
        for (const std::string& failure : run.failed) std::printf("[  FAILED  ] %s\n", failure.c_str());
        std::printf("\n%2zu FAILED %s\n", run.failed.size(), run.failed.size() == 1 ? "TEST" : "TESTS");
    }
    if (run.disabled > 0) {
        std::printf("  YOU HAVE %zu DISABLED %s\n\n", run.disabled, run.disabled == 1 ? "TEST" : "TESTS");
    }
    std::fflush(stdout);
}

/// Runs each selected test once, each in a child of its own, and sums them up. Returns whether all passed.
bool runOnce(const std::vector<std::string>& flags, const Selection& selection, const Shard& shard, int ranFile) {
    Run run;
    run.selected = selection.names.size();
    run.disabled = selection.disabled;
    if (shard.total > 1) std::printf("Note: This is test shard %d of %d.\n", shard.index + 1, shard.total);
    std::printf("[==========] Running %s, each in a process of its own.\n", tests(run.selected).c_str());
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : selection.names) {
        ++run.ran;
        const std::optional<std::string> failure = runApart(flags, name, ranFile);
        if (!failure) continue;
        run.failed.push_back(name + *failure);
        if (GTEST_FLAG_GET(fail_fast)) break;
    }
    run.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    printSummary(run);
    return run.failed.empty();
}

} // namespace

std::optional<int> runEachTestInItsOwnProcess(const std::vector<std::string>& arguments) {
    if (const char* descriptor = std::getenv(kRanVariable)) {
        reportTestsRan(descriptor);
        return std::nullopt;
    }
    const int repeat = GTEST_FLAG_GET(repeat);
    // A whole name with no pattern in it, as ctest gives each test, selects one test at most; a repeat of it runs
    // apart all the same, since a second run in the same process finds the first one's singletons.
    const bool namesOneTest = GTEST_FLAG_GET(filter).find_first_of("*?:-") == std::string::npos;
    if (GTEST_FLAG_GET(list_tests) || repeat == 0 || (namesOneTest && repeat == 1)) return std::nullopt;
    const std::optional<Shard> shard = shardOfThisRun();
    if (!shard) {
        std::fprintf(stderr, "%s and %s go together, as whole numbers with 0 <= %s < %s.\n", kTotalShardsVariable,
                     kShardIndexVariable, kShardIndexVariable, kTotalShardsVariable);
        return EXIT_FAILURE;
    }
    const std::optional<std::vector<std::string>> listed = listedTests(arguments);
    if (!listed) {
        std::fprintf(stderr, "Cannot list the tests to run each in a process of its own; run them through ctest.\n");
        return EXIT_FAILURE;
    }
    const Selection selection = selectedTests(*listed, *shard);
    if (selection.names.empty() || (selection.names.size() == 1 && repeat == 1)) return std::nullopt;
    if (!GTEST_FLAG_GET(output).empty()) {
        if (repeat == 1) {
            std::fprintf(stderr,
                         "%s would each write the same report: give --gtest_output one test, or run ctest "
                         "--output-junit FILE.\n",
                         tests(selection.names.size()).c_str());
        } else {
            std::fprintf(stderr, "Repeated runs would each write the same report: give --gtest_output one run.\n");
        }
        return EXIT_FAILURE;
    }

    // A file with no name, which the children inherit and which goes with the run.
    std::string path = std::filesystem::temp_directory_path() / "tarnwick-tests-ran-XXXXXX";
    const int ranFile = mkstemp(path.data());
    if (ranFile < 0) {
        std::fprintf(stderr, "Cannot make a file in %s for the tests to say what ran: %s.\n",
                     std::filesystem::path(path).parent_path().c_str(), std::strerror(errno));
        return EXIT_FAILURE;
    }
    unlink(path.c_str());

    const std::vector<std::string> flags = without(without(arguments, kFilterFlag), kRepeatFlag);
    bool passed = true;
    for (int iteration = 0; repeat < 0 || iteration < repeat; ++iteration) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
        passed = runOnce(flags, selection, *shard, ranFile) && passed;
    }
    close(ranFile);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace test
