#include "tests/support/ProcessPerTest.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace test {
namespace {

const std::string kFilterFlag = "--gtest_filter=";
const std::string kOutputFlag = "--gtest_output=";

std::vector<std::string> without(const std::vector<std::string>& arguments, const std::string& flag) {
    std::vector<std::string> kept;
    for (const std::string& argument : arguments) {
        if (!argument.starts_with(flag)) kept.push_back(argument);
    }
    return kept;
}

/// Starts this program again; its standard output goes to `output` if that is given, else where this one's goes.
pid_t startSelf(std::vector<std::string> arguments, int output = -1) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // What this process has printed comes before what the child prints.
    std::fflush(stdout);
    pid_t child = -1;
    const int failed = posix_spawn(&child, words.front(), &actions, nullptr, words.data(), environ);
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

/// The full names of the tests that the filter selects, as gtest lists them, disabled ones too.
std::optional<std::vector<std::string>> listedTests(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    // A listing would write a report of its own.
    std::vector<std::string> listing = without(arguments, kOutputFlag);
    listing.push_back("--gtest_list_tests");
    const pid_t child = startSelf(listing, ends[1]);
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

} // namespace

std::optional<int> runEachTestInItsOwnProcess(const std::vector<std::string>& arguments) {
    // A whole name with no pattern in it, as ctest gives each test, selects one test at most.
    const bool namesOneTest = GTEST_FLAG_GET(filter).find_first_of("*?:-") == std::string::npos;
    if (GTEST_FLAG_GET(list_tests) || namesOneTest) return std::nullopt;
    const std::optional<std::vector<std::string>> listed = listedTests(arguments);
    if (!listed) {
        std::fprintf(stderr, "Cannot list the tests to run each in a process of its own; run them through ctest.\n");
        return EXIT_FAILURE;
    }
    Run run;
    std::vector<std::string> selected;
    for (const std::string& name : *listed) {
        if (isDisabled(name) && !GTEST_FLAG_GET(also_run_disabled_tests)) {
            ++run.disabled;
        } else {
            selected.push_back(name);
        }
    }
    run.selected = selected.size();
    if (run.selected < 2) return std::nullopt;
    if (!GTEST_FLAG_GET(output).empty()) {
        std::fprintf(stderr,
                     "%s would each write the same report: give --gtest_output one test, or run ctest "
                     "--output-junit FILE.\n",
                     tests(run.selected).c_str());
        return EXIT_FAILURE;
    }

    std::printf("[==========] Running %s, each in a process of its own.\n", tests(run.selected).c_str());
    const std::vector<std::string> flags = without(arguments, kFilterFlag);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : selected) {
        std::vector<std::string> one = flags;
        one.push_back(kFilterFlag + name);
        ++run.ran;
        const std::optional<std::string> failure = failureOf(startSelf(one));
        if (!failure) continue;
        run.failed.push_back(name + *failure);
        if (GTEST_FLAG_GET(fail_fast)) break;
    }
    run.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    printSummary(run);
    return run.failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace test
