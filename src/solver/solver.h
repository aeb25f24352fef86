// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Optimal solver: the shortest sequence of the eight user moves (LT/RT on
// rows 3 and 4, UP/DN on columns 3 and 4) that brings a net back to
// DefaultNet, all 48 cell codes included. Standard library only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/net.h"

namespace zelvo {

// A move as the log writes it: index 3 or 4 (the row for LT/RT, the column
// for UP/DN, counted from 1) and the direction.
struct SolverMove {
    int index;
    MoveDirection direction;
    friend bool operator==(const SolverMove&, const SolverMove&) = default;
};

// A shortest solution for `net` (empty when net == DefaultNet), or nullopt
// when the eight moves cannot bring it back to DefaultNet: a code that is not
// one of the start layout's, a repeated code, a non-zero cell outside the
// cross, or an arrangement the moves never produce. No solution is longer
// than 18 moves; among several shortest ones the result is deterministic.
// The first call in a process sets up small tables (about 2 ms); a call
// then takes some 15-50 microseconds. Safe to call from any thread.
// Throws std::logic_error only if the built-in distance table does not fit
// the code (a build fault).
std::optional<std::vector<SolverMove>> solveNet(const Net& net);

// Applies one move to `net` with ringStep (one step for LT/UP, three for
// RT/DN). Throws std::invalid_argument unless move.index is 3 or 4.
void applySolverMove(Net& net, SolverMove move);

// Log notation, e.g. "4 LT, 3 UP, 3 DN"; "" for no moves.
std::string formatSolution(const std::vector<SolverMove>& moves);

}  // namespace zelvo
