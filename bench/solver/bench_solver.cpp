// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Solver benchmark. Besides Google Benchmark's runs it prints a summary:
// - first call: the process's first solveNet (table setup included),
// - the slowest of the 24 hardest nets (median of repeated solves per net),
// - the median over 1001 random nets (each solved once after warm-up),
// - peak extra memory: VmHWM after all solves minus VmHWM before the first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "hardest_nets.h"
#include "reference.h"
#include "solver/solver.h"

namespace {

using zelvo::Net;
using Clock = std::chrono::steady_clock;

// Peak resident set size in kB, from /proc/self/status.
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

std::vector<Net> hardestNets() {
    std::vector<Net> nets;
    for (const std::string_view s : kHardestScrambles) {
        nets.push_back(zelvo::reference::applyMoves(zelvo::DefaultNet, *zelvo::reference::parseMoves(s)));
    }
    return nets;
}

// 60 or 61 random moves from the start (every move is an odd permutation,
// so both parities are needed): close to a uniformly random net.
std::vector<Net> randomNets(std::size_t count) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::size_t> pick(0, zelvo::reference::kMoves.size() - 1);
    std::vector<Net> nets;
    for (std::size_t i = 0; i < count; ++i) {
        Net net = zelvo::DefaultNet;
        const int moves = 60 + static_cast<int>(i % 2);
        for (int m = 0; m < moves; ++m) zelvo::reference::applyMove(net, zelvo::reference::kMoves[pick(rng)]);
        nets.push_back(net);
    }
    return nets;
}

const std::vector<Net>& hardest() {
    static const std::vector<Net> nets = hardestNets();
    return nets;
}

const std::vector<Net>& randoms() {
    static const std::vector<Net> nets = randomNets(1001);
    return nets;
}

void BM_HardestNet(benchmark::State& state) {
    const Net& net = hardest()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(zelvo::solveNet(net));
}
BENCHMARK(BM_HardestNet)->DenseRange(0, 23)->Unit(benchmark::kMicrosecond);

void BM_RandomNets(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelvo::solveNet(randoms()[i]));
        i = (i + 1) % randoms().size();
    }
}
BENCHMARK(BM_RandomNets)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Inputs first, so the first solveNet below is the process's first.
    const std::vector<Net>& hard = hardest();
    const std::vector<Net>& random = randoms();
    const long peakBefore = peakResidentKb();

    const Clock::time_point coldStart = Clock::now();
    const auto first = zelvo::solveNet(random.front());
    const double coldUs = microseconds(Clock::now() - coldStart);
    if (!first) {
        std::fprintf(stderr, "bench_solver: a random net has no solution\n");
        return 1;
    }

    double slowestUs = 0;
    std::size_t slowestIndex = 0;
    for (std::size_t i = 0; i < hard.size(); ++i) {
        std::vector<double> times;
        for (int rep = 0; rep < 51; ++rep) {
            const Clock::time_point t = Clock::now();
            const auto solution = zelvo::solveNet(hard[i]);
            times.push_back(microseconds(Clock::now() - t));
            if (!solution || solution->size() != 18) {
                std::fprintf(stderr, "bench_solver: hardest net %zu not solved in 18 moves\n", i + 1);
                return 1;
            }
        }
        std::nth_element(times.begin(), times.begin() + 25, times.end());
        if (times[25] > slowestUs) {
            slowestUs = times[25];
            slowestIndex = i;
        }
    }

    std::vector<double> randomUs;
    std::vector<std::size_t> lengths(19, 0);
    for (const Net& net : random) {
        const Clock::time_point t = Clock::now();
        const auto solution = zelvo::solveNet(net);
        randomUs.push_back(microseconds(Clock::now() - t));
        if (!solution) {
            std::fprintf(stderr, "bench_solver: a random net has no solution\n");
            return 1;
        }
        ++lengths[std::min<std::size_t>(solution->size(), 18)];
    }
    std::nth_element(randomUs.begin(), randomUs.begin() + 500, randomUs.end());
    const double medianRandomUs = randomUs[500];
    const double slowestRandomUs = *std::max_element(randomUs.begin(), randomUs.end());
    const long peakAfter = peakResidentKb();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nSolver summary\n");
    std::printf("  first call (table setup + solve): %10.1f us\n", coldUs);
    std::printf("  slowest of the 24 hardest nets:   %10.1f us (hardest %zu, median of 51 solves)\n", slowestUs,
                slowestIndex + 1);
    std::printf("  median of 1001 random nets:       %10.1f us (slowest %.1f us)\n", medianRandomUs,
                slowestRandomUs);
    std::printf("  random nets by solution length:  ");
    for (std::size_t d = 0; d < lengths.size(); ++d) {
        if (lengths[d] != 0) std::printf(" %zu:%zu", d, lengths[d]);
    }
    std::printf("\n  peak extra memory (VmHWM):        %10ld kB (%ld -> %ld kB)\n", peakAfter - peakBefore,
                peakBefore, peakAfter);
    return 0;
}
