// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every move changes the distance by exactly one, so the distance modulo 4
// (the table's phase, descent.h) tells a neighbour one move closer from one
// a move further: the phase one less is closer. The even stickers of the net
// come from its shortest solution, undone from the start layout.
#include "solver/distance.h"

#include <cstddef>

#include "solver/coordinate.h"
#include "solver/descent.h"

namespace zelvo {
namespace {

// The solver's own move number (coordinate.h): ring m / 2 in the order row
// ring 2, row ring 3, column ring 2, column ring 3; odd m are RT and DN.
// kCoachMoveOrder lists the moves in exactly this order.
int moveNumber(SolverMove move) {
    const int ring = (isRowMove(move.direction) ? 0 : 2) + (move.index - 3);
    const bool forward = move.direction == MoveDirection::Left || move.direction == MoveDirection::Up;
    return ring * 2 + (forward ? 0 : 1);
}

}  // namespace

bool NetDistance::isCloser(SolverMove move) const {
    if (move.index != 3 && move.index != 4) return false;
    return ((closer >> moveNumber(move)) & 1u) != 0;
}

std::vector<SolverMove> NetDistance::closerMoves() const {
    std::vector<SolverMove> list;
    for (std::size_t i = 0; i < kCoachMoveOrder.size(); ++i)
        if ((closer >> i) & 1u) list.push_back(kCoachMoveOrder[i]);
    return list;
}

std::optional<NetDistance> measureNet(const Net& net) {
    if (net == DefaultNet) return NetDistance{};
    const auto solution = solveNet(net);
    if (!solution) return std::nullopt;

    using solver_detail::Stickers;
    const solver_detail::Coordinates& coords = solver_detail::checkedCoordinates();
    Stickers pos = solver_detail::Coordinates::solved();
    Stickers next{};
    for (auto it = solution->rbegin(); it != solution->rend(); ++it) {
        coords.applyMove(pos, solver_detail::inverseMove(moveNumber(*it)), next);
        pos = next;
    }

    NetDistance result;
    result.moves = static_cast<int>(solution->size());
    const int wanted = (result.moves + 3) % 4;
    for (int m = 0; m < solver_detail::kMoveCount; ++m) {
        coords.applyMove(pos, m, next);
        if (solver_detail::distancePhase(coords, next) == wanted) result.closer |= static_cast<std::uint8_t>(1u << m);
    }
    return result;
}

}  // namespace zelvo
