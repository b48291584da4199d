#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/core/Log.h"
#include "tools/bench/Failure.h"
#include "tools/bench/Launch.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == kChildCommand) return runChild({argv + 2, argv + argc});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The library has said why: a filter that is not a pattern, or one that matches no benchmark.
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ran == 0) {
        engine::log("tarnwick-bench: no benchmark ran");
        return 1;
    }
    // Each has said why beside its name.
    if (const int failed = failedBenchmarks()) {
        engine::log("tarnwick-bench: %d of %zu benchmarks failed", failed, ran);
        return 1;
    }
    return 0;
}
