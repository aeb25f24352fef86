// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every shortest solution of a net: how many there are, and the first ones in
// a fixed order. Standard library only, on the cube alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/net.h"
#include "solver/solver.h"

namespace zelvo {

// The most solutions "All shortest solutions..." lists.
inline constexpr std::size_t kListedSolutionLimit = 1000;

struct ShortestSolutions {
    int length = 0;            // moves in each solution (0: already solved)
    std::uint64_t count = 0;   // all shortest solutions, exact (1 when solved)
    // The first min(count, limit) solutions in lexicographic order, moves
    // compared in the order 3 LT, 3 RT, 4 LT, 4 RT, 3 UP, 3 DN, 4 UP, 4 DN.
    // One empty solution when already solved.
    std::vector<std::vector<SolverMove>> first;
};

// Every shortest solution of `net`, or nullopt where solveNet gives none.
// The count walks down the distance table one layer of nets at a time,
// keeping one net of each symmetry class with the number of ways the walk
// reached its class; on the 24 nets 18 moves out the count takes about
// 20 ms and the list of 1,000 as long again (bench_allsolutions). Safe to
// call from any thread.
std::optional<ShortestSolutions> allShortestSolutions(const Net& net,
                                                      std::size_t limit = kListedSolutionLimit);

// Only the count (and length) of allShortestSolutions, without the list.
std::optional<ShortestSolutions> countShortestSolutions(const Net& net);

}  // namespace zelvo
