/*
 * Marks a benchmark as failed through its state, and finds that mark again in the reported runs
 * while passing them on to the library's default display.
 */
#include "tools/bench/Failure.h"

void failBenchmark(benchmark::State& state, const std::string& message) {
    state.SkipWithError(message.c_str());
}

FailureCount::FailureCount() : display_(benchmark::CreateDefaultDisplayReporter()) {}

bool FailureCount::ReportContext(const Context& context) {
    return display_->ReportContext(context);
}

void FailureCount::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates, such as the mean of repetitions, are not counted as runs.
        if (run.run_type == Run::RT_Iteration && run.error_occurred)
            failed_.emplace(run.family_index, run.per_family_instance_index);
    }
    display_->ReportRuns(runs);
}

void FailureCount::Finalize() {
    display_->Finalize();
}
