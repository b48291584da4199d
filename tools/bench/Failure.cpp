#include "tools/bench/Failure.h"

namespace {

// Benchmarks run one at a time, on the main thread.
int failures = 0;

} // namespace

void failBenchmark(benchmark::State& state, const std::string& message) {
    ++failures;
    state.SkipWithError(message.c_str());
}

int failedBenchmarks() {
    return failures;
}
