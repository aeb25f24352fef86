// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The walk down the distance table (distance_table.h), shared by the solver
// and the sampler. Internal to src/solver.
//
// The table gives bit 1 of an arrangement's distance and its parity bit 0,
// so the distance modulo 4 ("phase") is known at once. Every move changes
// the distance by exactly one, so a neighbour whose phase is one less is one
// move closer to the start.
#pragma once

#include <vector>

#include "solver/coordinate.h"
#include "solver/solver.h"

namespace zelvo::solver_detail {

// The coordinates, checked once against the compiled-in distance table.
// Throws std::logic_error when the table was generated for other coordinates.
const Coordinates& checkedCoordinates();

// The distance of `pos` modulo 4.
int distancePhase(const Coordinates& coords, const Stickers& pos);

// The moves (0..7, see ringOfMove) of the shortest solution of `pos` that
// takes, at each step, the first move that gets closer. Empty for the start.
// Throws std::logic_error when the table contradicts itself (a build fault).
std::vector<int> descend(const Coordinates& coords, const Stickers& pos);

// Move m undone: the same ring the other way.
constexpr int inverseMove(int move) { return move ^ 1; }

// Move m in log notation.
SolverMove toSolverMove(int move);

}  // namespace zelvo::solver_detail
