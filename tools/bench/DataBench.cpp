// Reading JSON and archives of growing size, whose bytes per second should stay level; and loading the game's
// configuration, which should be quicker than opening a window.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "Foundation/Config/GameConfig.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "KRKit/Json/KRJSON.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Window.h"
#include "tools/bench/Failure.h"

using namespace engine;
using namespace korvane;
namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "benchmark";
constexpr std::int64_t kBytesPerRound = 3'000'000;

/// One object with as many small records as make up the size.
std::string jsonOfSize(std::size_t bytes) {
    std::string json = "{";
    for (int i = 0; json.size() < bytes; ++i) {
        json +=
            format(R"("level_%d":{"stars":%d,"time":%d.25,"won":true,"lines":["1,2,3,4,5,6","a\nb"]},)", i, i % 4, i);
    }
    json.back() = '}';
    return json;
}

/// Times `read` with the freeing of what it made, and fails the benchmark when it answers false.
template <class Read>
void measure(benchmark::State& state, Read read) {
    for (auto _ : state) {
        if (!read()) {
            failBenchmark(state, "nothing was read");
            break;
        }
        Object::drainPool();
    }
}

/// Reads a document as often as makes up kBytesPerRound, and only then frees the results. Every size thus fills the
/// same amount of memory. Freed after each read, the objects of a small document would never leave the processor's
/// cache, and would seem twice as cheap as those of a large one for the same number of instructions.
template <class Read>
void measureRounds(benchmark::State& state, Read read) {
    measure(state, [&] {
        for (std::int64_t bytes = 0; bytes < kBytesPerRound; bytes += state.range()) {
            if (!read()) return false;
        }
        return true;
    });
    state.SetBytesProcessed(state.iterations() * kBytesPerRound);
}

void withGrowingSizes(benchmark::internal::Benchmark* family) {
    family->Arg(100'000)->Arg(1'000'000)->Arg(kBytesPerRound)->MinTime(2)->Unit(benchmark::kMillisecond);
}

void readJson(benchmark::State& state) {
    const std::string json = jsonOfSize(state.range());
    measureRounds(state, [&] { return KRJSON().objectWithString(json.c_str()); });
}

void readArchive(benchmark::State& state) {
    const std::string json = jsonOfSize(state.range());
    const std::string path = fs::temp_directory_path() / format("tarnwick-bench-%d.bin", getpid());
    KRKeyedArchiver::archiveDictionarytoFile(dynamic_cast<Dictionary*>(KRJSON().objectWithString(json.c_str())), kKey,
                                             path);
    Object::drainPool();
    measureRounds(state, [&] { return KRKeyedArchiver::unarchiveFromFile(kKey, path); });
    fs::remove(path);
    fs::remove(path + ".bk");
}

void loadConfiguration(benchmark::State& state) {
    FileSystem::shared().setPackageRoot(fs::canonical("/proc/self/exe").parent_path() / "../share/tarnwick/package");
    measure(state, [] {
        GameConfig config;
        config.decryptGameCfg();
        return config.getLevelCfgWithLevel(kLevelCount) != nullptr;
    });
}

void openWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = Window::open({.offscreen = true});
        if (!window) {
            failBenchmark(state, "no GL context");
            break;
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(readJson)->Apply(withGrowingSizes);
BENCHMARK(readArchive)->Apply(withGrowingSizes);
BENCHMARK(loadConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
