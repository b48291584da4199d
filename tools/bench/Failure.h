#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// Ends a benchmark that could not measure what it measures, with a message of one line, and fails the program's
/// status too: the library itself only prints the message, and a run whose figures are missing has not done its job.
void failBenchmark(benchmark::State& state, const std::string& message);

/// How many benchmarks of this run have failed.
int failedBenchmarks();
