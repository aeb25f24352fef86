// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zelvo_solver_census: breadth-first search over all 12! arrangements of the
// even cells' stickers (reference.h), one byte each (about 480 MB, several
// minutes). Prints how many arrangements need each number of moves and, for
// the deepest ones, a scramble that makes such a net from DefaultNet — the
// source of hardest_nets.h. Not part of the test run; build it on request.
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "reference.h"

namespace {

using zelvo::reference::EvenCells;

constexpr std::uint32_t kArrangements = 479001600;  // 12!
constexpr std::array<std::uint32_t, 12> kFactorial = {39916800, 3628800, 362880, 40320, 5040, 720,
                                                      120, 24, 6, 2, 1, 1};
constexpr std::uint8_t kUnseen = 0xFF;

std::uint32_t rankOf(std::uint64_t key) {
    std::uint32_t rank = 0;
    unsigned used = 0;
    for (int i = 0; i < 12; ++i) {
        const unsigned v = static_cast<unsigned>((key >> (4 * i)) & 0xF);
        const auto smallerUsed = static_cast<unsigned>(std::popcount(used & ((1u << v) - 1u)));
        rank += (v - smallerUsed) * kFactorial[static_cast<std::size_t>(i)];
        used |= 1u << v;
    }
    return rank;
}

std::uint64_t keyOf(std::uint32_t rank) {
    std::uint64_t key = 0;
    unsigned used = 0;
    for (int i = 0; i < 12; ++i) {
        unsigned k = rank / kFactorial[static_cast<std::size_t>(i)];
        rank %= kFactorial[static_cast<std::size_t>(i)];
        unsigned v = 0;
        for (;; ++v) {
            if (used & (1u << v)) continue;
            if (k == 0) break;
            --k;
        }
        used |= 1u << v;
        key |= std::uint64_t{v} << (4 * i);
    }
    return key;
}

}  // namespace

int main() {
    const EvenCells cells;
    if (!cells.closed()) {
        std::fprintf(stderr, "census: the moves mix even and odd cells\n");
        return 1;
    }
    std::unique_ptr<std::uint8_t[]> depth(new std::uint8_t[kArrangements]);
    for (std::uint32_t r = 0; r < kArrangements; ++r) depth[r] = kUnseen;
    depth[rankOf(cells.solvedKey())] = 0;

    std::uint64_t total = 1;
    int deepest = 0;
    std::printf("depth  0: 1\n");
    for (int d = 0;; ++d) {
        std::uint64_t added = 0;
        for (std::uint32_t r = 0; r < kArrangements; ++r) {
            if (depth[r] != d) continue;
            const std::uint64_t key = keyOf(r);
            for (int m = 0; m < 8; ++m) {
                const std::uint32_t n = rankOf(cells.apply(key, m));
                if (depth[n] == kUnseen) {
                    depth[n] = static_cast<std::uint8_t>(d + 1);
                    ++added;
                }
            }
        }
        if (added == 0) break;
        total += added;
        deepest = d + 1;
        std::printf("depth %2d: %llu\n", d + 1, static_cast<unsigned long long>(added));
        std::fflush(stdout);
    }
    std::printf("total %llu, deepest %d\n", static_cast<unsigned long long>(total), deepest);

    // Walk each deepest arrangement down to the start; the scramble is that
    // walk reversed and inverted.
    for (std::uint32_t r = 0; r < kArrangements; ++r) {
        if (depth[r] != deepest) continue;
        std::uint64_t key = keyOf(r);
        std::vector<int> walk;
        for (int d = deepest; d > 0; --d) {
            for (int m = 0; m < 8; ++m) {
                const std::uint64_t n = cells.apply(key, m);
                if (depth[rankOf(n)] == d - 1) {
                    walk.push_back(m);
                    key = n;
                    break;
                }
            }
        }
        std::string text;
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            const zelvo::SolverMove inverse =
                zelvo::reference::inverseMove(zelvo::reference::kMoves[static_cast<std::size_t>(*it)]);
            if (!text.empty()) text += ", ";
            text += std::to_string(inverse.index) + " " + std::string(zelvo::directionText(inverse.direction));
        }
        std::printf("    \"%s\",\n", text.c_str());
    }
    return 0;
}
