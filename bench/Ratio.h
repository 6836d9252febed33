#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace mca {

// Times the subject against a bare baseline, turn about so that both meet the same machine, and reports the ratio of
// their times beside the limit that it is meant to stay under.
template <typename Subject, typename Baseline>
void MeasureRatio(benchmark::State& state, double limit, Subject subject, Baseline baseline)
{
    const auto secondsOf = [](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    double subjectSeconds = 0.0;
    double baselineSeconds = 0.0;
    for (auto _ : state) {
        subjectSeconds += secondsOf(subject);
        baselineSeconds += secondsOf(baseline);
    }
    state.counters["ratio"] = subjectSeconds / baselineSeconds;
    state.counters["limit"] = limit;
}

} // namespace mca
