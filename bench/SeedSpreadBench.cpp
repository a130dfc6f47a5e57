// The spread of one map's time over many seeds of the eight-player Mayhem record at 128 by 128:
// every seed starts its own random sequence, as `terrivox generate --seed N` does. Reported as
// counters: the median, the 99th and 99.9th percentiles and the slowest map, in microseconds of
// the thread's processor time (what other work on the machine takes is not counted), and the
// 99.9th percentile over the median (the slow tail; it should stay within ten).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "BenchRecords.h"
#include "pipeline/GenerateMapRoad.h"

namespace {

using namespace terrivox;
using namespace terrivox::bench;

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

void BM_MayhemSeedSpread(benchmark::State& state) {
    const int seeds = int(state.range(0));
    const TMapSettings settings = BenchRecord(TBenchKind::Mayhem8, 128);
    TSilentObserver observer;
    TFixedAnswer ignore(TUnplacedAnswer::Ignore);
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (int seed = 1; seed <= seeds; ++seed) {
            TRandom random(static_cast<uint32_t>(seed));
            const double start = ThreadMicros();
            TRoadResult result = GenerateMapRoad(settings, random, kBenchOptions, observer, ignore);
            benchmark::DoNotOptimize(result);
            micros.push_back(ThreadMicros() - start);
        }
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double share) { return micros[size_t(share * double(micros.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
    state.counters["p999/median"] = at(0.999) / at(0.5);
}

BENCHMARK(BM_MayhemSeedSpread)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
