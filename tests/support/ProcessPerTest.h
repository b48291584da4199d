#pragma once

#include <optional>
#include <string>
#include <vector>

namespace test {

/// Runs each test that a run selects in a process of its own, when it selects more than one or repeats: the tests of
/// a program would otherwise share its singletons, its one fit of the screen and its one Java VM, as they never do
/// under ctest. Each child is this program given the same flags, a filter of that one test and a single run of it,
/// without gtest's sharding, which this run has done as gtest does; it writes to this one's output and names the tests
/// that it starts, and one that ran none, or another, fails. Each repetition runs every test in a new child.
/// Call it after testing::InitGoogleTest, with the arguments as they were before it. Returns the run's exit status, or
/// nothing when the tests belong in this process: one test run once or none, a listing, or a child.
std::optional<int> runEachTestInItsOwnProcess(const std::vector<std::string>& arguments);

} // namespace test
