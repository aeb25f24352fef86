// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "All shortest solutions..." on the 24 nets 18 moves out, the widest
// walks there are. Prints, for the slowest of them:
// - how many nets lie on its shortest solutions (every net a downhill walk
//   passes), the size of a plain memoised walk's table;
// - the count alone and the count with the first 1,000 solutions listed,
//   median of 15 calls each (the first call's table set-up done before);
// and whether the count stays under 50 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "hardest_nets.h"
#include "reference.h"
#include "solver/allsolutions.h"
#include "solver/coordinate.h"
#include "solver/descent.h"

namespace {

using Clock = std::chrono::steady_clock;
using zelvo::Net;
namespace detail = zelvo::solver_detail;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::uint64_t packed(const detail::Stickers& s) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < s.size(); ++i) key |= std::uint64_t{s[i]} << (4 * i);
    return key;
}

// Every arrangement of the even cells that some downhill walk from `scramble`'s
// net passes, the net and the start included.
std::size_t netsOnShortestPaths(std::string_view scramble) {
    const detail::Coordinates& coords = detail::checkedCoordinates();
    detail::Stickers pos = detail::Coordinates::solved();
    const std::vector<zelvo::SolverMove> moves = zelvo::reference::parseMoves(scramble).value();
    for (const zelvo::SolverMove& m : moves) {
        const int ring = (m.direction == zelvo::MoveDirection::Left || m.direction == zelvo::MoveDirection::Right)
                             ? (m.index - 3)
                             : (m.index - 1);
        const bool forward = m.direction == zelvo::MoveDirection::Left || m.direction == zelvo::MoveDirection::Up;
        detail::Stickers next{};
        coords.applyMove(pos, ring * 2 + (forward ? 0 : 1), next);
        pos = next;
    }
    std::vector<detail::Stickers> layer{pos};
    int phase = detail::distancePhase(coords, pos);
    std::size_t total = 1;
    while (!(layer.size() == 1 && layer.front() == detail::Coordinates::solved())) {
        const int wanted = (phase + 3) % 4;
        std::unordered_set<std::uint64_t> seen;
        std::vector<detail::Stickers> next;
        for (const detail::Stickers& p : layer) {
            detail::Stickers moved{};
            for (int m = 0; m < detail::kMoveCount; ++m) {
                coords.applyMove(p, m, moved);
                if (detail::distancePhase(coords, moved) == wanted && seen.insert(packed(moved)).second) {
                    next.push_back(moved);
                }
            }
        }
        layer.swap(next);
        phase = wanted;
        total += layer.size();
    }
    return total;
}

template <typename Call>
double medianMs(Call call) {
    std::vector<double> times;
    for (int rep = 0; rep < 15; ++rep) {
        const Clock::time_point t = Clock::now();
        call();
        times.push_back(milliseconds(Clock::now() - t));
    }
    std::nth_element(times.begin(), times.begin() + 7, times.end());
    return times[7];
}

}  // namespace

int main() {
    std::vector<Net> nets;
    for (const std::string_view s : kHardestScrambles) {
        nets.push_back(zelvo::reference::applyMoves(zelvo::DefaultNet, *zelvo::reference::parseMoves(s)));
    }
    const Clock::time_point coldStart = Clock::now();
    const auto cold = zelvo::countShortestSolutions(nets.front());
    const double coldMs = milliseconds(Clock::now() - coldStart);
    if (!cold || cold->length != 18) {
        std::fprintf(stderr, "bench_allsolutions: hardest net 1 not 18 moves out\n");
        return 1;
    }

    std::size_t mostNets = 0;
    double slowestCount = 0;
    double slowestList = 0;
    std::size_t slowestIndex = 0;
    std::uint64_t slowestSolutions = 0;
    for (std::size_t i = 0; i < nets.size(); ++i) {
        mostNets = std::max(mostNets, netsOnShortestPaths(kHardestScrambles[i]));
        std::uint64_t count = 0;
        const double countMs = medianMs([&] { count = zelvo::countShortestSolutions(nets[i])->count; });
        const double listMs = medianMs([&] { (void)zelvo::allShortestSolutions(nets[i]); });
        if (countMs > slowestCount) {
            slowestCount = countMs;
            slowestIndex = i;
            slowestSolutions = count;
        }
        slowestList = std::max(slowestList, listMs);
    }

    std::printf("All shortest solutions, the 24 nets 18 moves out\n");
    std::printf("  nets on the shortest solutions, most of any: %zu\n", mostNets);
    std::printf("  first call (solver tables + count):          %8.2f ms\n", coldMs);
    std::printf("  count, slowest net (median of 15):           %8.2f ms (hardest %zu, %llu solutions)\n",
                slowestCount, slowestIndex + 1, static_cast<unsigned long long>(slowestSolutions));
    std::printf("  count and first 1,000 listed, slowest net:   %8.2f ms\n", slowestList);
    std::printf("  target < 50 ms: %s\n", slowestList < 50.0 ? "met" : "MISSED");
    return 0;
}
