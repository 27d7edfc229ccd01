// Runs benchmarks in pairs, a yardstick and ours, alternately (A B A B ...), and prints the
// medians of each side with their ratio: on a shared machine only such ratios mean anything.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace bench {

struct Pair {
    const char* what;
    const char* yardstick;
    const char* subject;
    double mustReach;  // 0: no target, shown for information
};

// --rounds=N: how many times each pair runs (5 by default); taken out of the arguments.
inline int TakeRounds(int& argc, char** argv) {
    int rounds = 5;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            rounds = std::max(1, std::atoi(argv[i] + 9));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return rounds;
}

// Whether --benchmark_filter lets the benchmark run.
inline bool Selected(const char* name) {
    static const std::regex filter(benchmark::GetBenchmarkFilter());
    return std::regex_search(name, filter);
}

// Runs the pairs, then prints one line per pair: the medians, their ratio, the target, and the
// median of the ratios of the single A B pairs. True when every check passed.
inline bool RunPairs(std::span<const Pair> pairs, int rounds) {
    RecordingReporter reporter;
    // Each pair's own runs: a yardstick may serve several pairs.
    std::vector<std::vector<double>> yardstick(pairs.size());
    std::vector<std::vector<double>> ours(pairs.size());
    const auto run = [&](const char* name, std::vector<double>& times) {
        if (!Selected(name)) {
            return;
        }
        const std::size_t before = reporter.seconds[name].size();
        // "/real_time" and the like are Google Benchmark's own additions to the name.
        benchmark::RunSpecifiedBenchmarks(&reporter, std::string("^") + name + "(/.*)?$");
        if (reporter.seconds[name].size() > before) {
            times.push_back(reporter.seconds[name].back());
        }
    };
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            run(pairs[p].yardstick, yardstick[p]);
            run(pairs[p].subject, ours[p]);
        }
    }
    std::printf("\nreal time per iteration, medians of %d alternated runs\n", rounds);
    std::printf("%-40s %12s %12s %8s %10s\n", "what", "yardstick", "ours", "ratio", "must reach");
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        if (yardstick[p].empty() || ours[p].empty()) {
            continue;  // filtered out, or failed
        }
        std::vector<double> ratios;
        for (std::size_t i = 0; i < std::min(yardstick[p].size(), ours[p].size()); ++i) {
            ratios.push_back(ours[p][i] / yardstick[p][i]);
        }
        const double b = Median(yardstick[p]);
        const double o = Median(ours[p]);
        char target[16] = "-";
        if (pairs[p].mustReach > 0) {
            std::snprintf(target, sizeof target, "%.2fx", pairs[p].mustReach);
        }
        std::printf("%-40s %9.3f ms %9.3f ms %7.2fx %10s   (median of pair ratios %.2fx)\n",
                    pairs[p].what, b * 1e3, o * 1e3, o / b, target, Median(ratios));
    }
    return !reporter.failed;
}

// A paired benchmark program's main, once what it needs first is made: --rounds=N and Google
// Benchmark's own options, then the pairs. The exit status: 0 when every check passed.
inline int RunPairsMain(int argc, char** argv, std::span<const Pair> pairs) {
    const int rounds = TakeRounds(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const bool passed = RunPairs(pairs, rounds);
    benchmark::Shutdown();
    return passed ? 0 : 1;
}

}  // namespace bench
