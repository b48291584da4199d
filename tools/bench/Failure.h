#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// Ends a benchmark that could not measure what it measures, with a message of one line. The library only prints the
/// message; a FailureCount fails the program's status too, since a run whose figures are missing has not done its job.
void failBenchmark(benchmark::State& state, const std::string& message);

/// The display of the results that the flags ask for, which also counts the benchmarks that failed: each once, however
/// many of its repetitions failed.
class FailureCount : public benchmark::BenchmarkReporter {
public:
    FailureCount();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// The benchmarks of which a run failed.
    std::size_t failed() const { return failed_.size(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    /// Family and instance of each failed benchmark.
    std::set<std::pair<std::int64_t, std::int64_t>> failed_;
};
