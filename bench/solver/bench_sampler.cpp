// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Practice-position benchmark: "Random position" and "Random position at
// distance" 1..18, each timed
// - on first use: the one call of a fresh process (this program run again
//   with --first-use), the solver's table setup included; median and slowest
//   of several processes,
// - warm: later calls in this process; median and slowest.
// Prints one row per command and a last line
//   FIGURE sampler_slowest_ms <ms>
// the slowest call seen in all of them (the target is under 100 ms).
//
//   bench_sampler [processes per command, default 5] [warm calls, default 201]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/sampler.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Distance 0 stands for "Random position".
double timeOneCall(int distance, const std::function<bool()>& bit) {
    const Clock::time_point start = Clock::now();
    const std::vector<zelvo::SolverMove> moves =
        distance == 0 ? zelvo::randomPosition(bit) : zelvo::randomPositionAtDistance(distance, bit);
    const double ms = milliseconds(Clock::now() - start);
    if (distance != 0 && static_cast<int>(moves.size()) != distance) {
        std::fprintf(stderr, "bench_sampler: %zu moves for distance %d\n", moves.size(), distance);
        std::exit(1);
    }
    return ms;
}

std::function<bool()> seededBits(std::uint64_t seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return ((*engine)() >> 63) != 0; };
}

// Median and slowest; sorts `times`.
std::pair<double, double> medianAndMax(std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// Runs this program again for one first-use measurement.
double firstUseInFreshProcess(int distance, std::uint64_t seed) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "'" + self + "' --first-use " + std::to_string(distance) + " " + std::to_string(seed);
    std::FILE* child = popen(command.c_str(), "r");
    double ms = -1;
    if (!child || std::fscanf(child, "%lf", &ms) != 1) ms = -1;
    if (child && pclose(child) != 0) ms = -1;
    if (ms < 0) {
        std::fprintf(stderr, "bench_sampler: the first-use run for distance %d failed\n", distance);
        std::exit(1);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--first-use") {
        const auto bit = seededBits(std::strtoull(argv[3], nullptr, 10));
        std::printf("%.4f\n", timeOneCall(std::atoi(argv[2]), bit));
        return 0;
    }
    const int processes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int warmCalls = argc > 2 ? std::max(1, std::atoi(argv[2])) : 201;

    std::printf("Practice positions, ms per call (first use: %d fresh processes; warm: %d calls)\n", processes,
                warmCalls);
    std::printf("  %-26s %10s %10s %10s %10s\n", "command", "first med", "first max", "warm med", "warm max");
    double slowest = 0;
    std::uint64_t seed = 1;
    const auto bit = seededBits(20250101);
    for (int distance = 0; distance <= zelvo::kMaxDistance; ++distance) {
        std::vector<double> first;
        for (int p = 0; p < processes; ++p) first.push_back(firstUseInFreshProcess(distance, seed++));
        std::vector<double> warm;
        for (int c = 0; c < warmCalls; ++c) warm.push_back(timeOneCall(distance, bit));
        const auto [firstMedian, firstMax] = medianAndMax(first);
        const auto [warmMedian, warmMax] = medianAndMax(warm);
        slowest = std::max({slowest, firstMax, warmMax});
        const std::string name =
            distance == 0 ? std::string("Random position") : "at distance " + std::to_string(distance);
        std::printf("  %-26s %10.3f %10.3f %10.3f %10.3f\n", name.c_str(), firstMedian, firstMax, warmMedian,
                    warmMax);
    }
    std::printf("FIGURE sampler_slowest_ms %.3f\n", slowest);
    return 0;
}
