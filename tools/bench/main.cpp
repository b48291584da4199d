#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tools/bench/Failure.h"
#include "tools/bench/Launch.h"
#include "tools/bench/RunFolder.h"

namespace {

/// Why a flag is refused that the library would take as a run of nothing, or answer with its usage and a status of 0,
/// or abort on; nothing when each is fine. The library explains the other flags itself.
std::optional<std::string> refusal(std::span<char*> arguments) {
    const std::vector<std::string> formats = {"console", "json", "csv"};
    const struct {
        std::string_view flag;
        std::vector<std::string> choices;
    } choosing[] = {
        {"--benchmark_format=", formats},
        {"--benchmark_out_format=", formats},
        {"--benchmark_time_unit=", {"ns", "us", "ms", "s"}},
    };
    constexpr std::string_view kRepetitions = "--benchmark_repetitions=";
    for (const std::string_view argument : arguments) {
        for (const auto& [flag, choices] : choosing) {
            if (!argument.starts_with(flag) || std::ranges::count(choices, argument.substr(flag.size())) > 0) continue;
            std::string reason = std::string(argument) + ": choose one of";
            for (const std::string& choice : choices) reason += " " + choice;
            return reason;
        }
        if (!argument.starts_with(kRepetitions)) continue;
        const std::string_view value = argument.substr(kRepetitions.size());
        long long count = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (error == std::errc() && end == value.data() + value.size() && count < 1) {
            return std::string(argument) + ": a benchmark runs once at least";
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc > 1 && std::string_view(argv[1]) == kChildCommand) return runChild({argv + 2, argv + argc});
    if (const std::optional<std::string> reason = refusal({argv + 1, argv + argc})) {
        engine::log("tarnwick-bench: %s", reason->c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // SIGINT and SIGTERM end the run at once. SDL would turn them into a quit event that no benchmark reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    // What the benchmarks and their children leave in the temporary folder goes into this run's, which goes with it.
    setenv("TMPDIR", makeRunFolder("tarnwick-bench-").c_str(), 1);

    FailureCount display;
    // The library has said why: a filter that is not a pattern, or one that matches no benchmark.
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&display);
    benchmark::Shutdown();
    if (ran == 0) {
        engine::log("tarnwick-bench: no benchmark ran");
        return 1;
    }
    // Each has said why beside its name.
    if (const std::size_t failed = display.failed()) {
        engine::log("tarnwick-bench: %zu of %zu benchmarks failed", failed, ran);
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    engine::log("tarnwick-bench: %s", error.what());
    return 1;
}
