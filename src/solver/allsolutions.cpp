// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every move changes the distance by exactly one, so the shortest solutions
// are exactly the walks that go one move closer at every step: the count is
// the number of such walks, the list their first ones in move order.
//
// Counting: a layer holds the nets some downhill walk reaches after k moves,
// each with the number of walks that reach it. Symmetric nets (coordinate.h)
// have symmetric downhill moves and as many walks on to the start, so a layer
// keeps one net per coordinate with the walks summed over its class: for the
// nets 18 moves out the walks pass 73,126 to 88,916 nets but only 5,879 to
// 6,215 classes.
#include "solver/allsolutions.h"

#include <cstddef>
#include <unordered_map>

#include "solver/coordinate.h"
#include "solver/descent.h"
#include "solver/distance_table.h"

namespace zelvo {
namespace {

using solver_detail::Coordinates;
using solver_detail::kMoveCount;
using solver_detail::Stickers;

std::size_t sz(int i) { return static_cast<std::size_t>(i); }

// The even class of a net that solveNet solves.
Stickers evenStickersOf(const Net& net, const Coordinates& coords) {
    Stickers pos{};
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            const int cell = coords.cellIndex({col, row});
            if (cell < 0) continue;
            const CellCode code = net[sz(row)][sz(col)];
            for (int r = 0; r < kNetRows; ++r) {
                for (int c = 0; c < kNetCols; ++c) {
                    const int home = coords.cellIndex({c, r});
                    if (home >= 0 && DefaultNet[sz(r)][sz(c)] == code) pos[sz(home)] = static_cast<std::uint8_t>(cell);
                }
            }
        }
    }
    return pos;
}

struct LayerEntry {
    Stickers pos;
    std::uint64_t walks;
};

std::uint64_t countWalks(const Coordinates& coords, const Stickers& start, int length) {
    std::unordered_map<std::uint32_t, LayerEntry> layer;
    std::unordered_map<std::uint32_t, LayerEntry> next;
    layer.emplace(coords.coordinate(start), LayerEntry{start, 1});
    int phase = solver_detail::distancePhase(coords, start);
    for (int left = length; left > 0; --left) {
        const int wanted = (phase + 3) % 4;
        const bool wantedBit = (wanted & 2) != 0;  // every move flips the parity bit
        next.clear();
        next.reserve(layer.size() * 4);
        for (const auto& [coord, entry] : layer) {
            Stickers moved{};
            for (int m = 0; m < kMoveCount; ++m) {
                coords.applyMove(entry.pos, m, moved);
                const std::uint32_t c = coords.coordinate(moved);
                if (solver_detail::distanceBit(c) != wantedBit) continue;
                const auto [it, inserted] = next.try_emplace(c, LayerEntry{moved, 0});
                it->second.walks += entry.walks;
            }
        }
        layer.swap(next);
        phase = wanted;
    }
    return layer.empty() ? 0 : layer.begin()->second.walks;
}

// Depth-first in move order, downhill only: every downhill walk ends at the
// start, so the first `limit` leaves are the first solutions.
void listWalks(const Coordinates& coords, const Stickers& pos, int phase, std::vector<int>& path,
               std::size_t limit, std::vector<std::vector<SolverMove>>& out) {
    if (out.size() >= limit) return;
    if (pos == Coordinates::solved()) {
        std::vector<SolverMove>& solution = out.emplace_back();
        for (const int m : path) solution.push_back(solver_detail::toSolverMove(m));
        return;
    }
    const int wanted = (phase + 3) % 4;
    Stickers moved{};
    for (int m = 0; m < kMoveCount && out.size() < limit; ++m) {
        coords.applyMove(pos, m, moved);
        if (solver_detail::distancePhase(coords, moved) != wanted) continue;
        path.push_back(m);
        listWalks(coords, moved, wanted, path, limit, out);
        path.pop_back();
    }
}

std::optional<ShortestSolutions> solutions(const Net& net, std::size_t limit) {
    const std::optional<std::vector<SolverMove>> one = solveNet(net);
    if (!one) return std::nullopt;
    const Coordinates& coords = solver_detail::checkedCoordinates();
    const Stickers start = evenStickersOf(net, coords);
    ShortestSolutions result;
    result.length = static_cast<int>(one->size());
    result.count = countWalks(coords, start, result.length);
    if (limit > 0) {
        std::vector<int> path;
        listWalks(coords, start, solver_detail::distancePhase(coords, start), path, limit, result.first);
    }
    return result;
}

}  // namespace

std::optional<ShortestSolutions> allShortestSolutions(const Net& net, std::size_t limit) {
    return solutions(net, limit);
}

std::optional<ShortestSolutions> countShortestSolutions(const Net& net) { return solutions(net, 0); }

}  // namespace zelvo
