// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How far a net is from the start layout and which of the eight moves bring
// it one move closer: what the coach shows after every move.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/net.h"
#include "solver/solver.h"

namespace zelvo {

// The eight moves in the order the coach lists them.
inline constexpr std::array<SolverMove, 8> kCoachMoveOrder = {{
    {3, MoveDirection::Left},
    {3, MoveDirection::Right},
    {4, MoveDirection::Left},
    {4, MoveDirection::Right},
    {3, MoveDirection::Up},
    {3, MoveDirection::Down},
    {4, MoveDirection::Up},
    {4, MoveDirection::Down},
}};

struct NetDistance {
    // The length of a shortest solution, numbers included (solveNet's).
    int moves = 0;
    // Bit i set when kCoachMoveOrder[i] leaves the net one move closer.
    std::uint8_t closer = 0;

    bool isCloser(SolverMove move) const;
    // The moves of `closer` in kCoachMoveOrder's order.
    std::vector<SolverMove> closerMoves() const;
};

// nullopt where solveNet finds no solution. DefaultNet costs nothing; any
// other net about as much as one solveNet call.
std::optional<NetDistance> measureNet(const Net& net);

}  // namespace zelvo
