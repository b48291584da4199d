#include <benchmark/benchmark.h>

#include <string_view>

#include "tools/bench/Launch.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == kChildCommand) return runChild({argv + 2, argv + argc});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
