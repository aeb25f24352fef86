// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver walks down an exact distance table. For the 12 stickers of the
// even class (coordinate.h) the table gives, per symmetry class, bit 1 of the
// distance; the parity of the arrangement gives bit 0. Every move changes
// the distance by exactly one (it flips the parity), so knowing the distance
// modulo 4 is enough to recognise a neighbour one move closer. Each step
// takes the first of the eight moves that gets closer, so the solution is a
// shortest one; applying it to the whole net then confirms that the odd class
// is solved too.
#include "solver/solver.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "model/rings.h"
#include "solver/coordinate.h"
#include "solver/descent.h"
#include "solver/distance_table.h"

namespace zelvo {
namespace {

using solver_detail::Coordinates;
using solver_detail::Stickers;

// Every net is at most this many moves from the start layout; the walk stops
// there whatever the table says.
constexpr std::size_t kMaxSolutionLength = 18;

std::size_t sz(int i) { return static_cast<std::size_t>(i); }

// The even class of `net` as sticker positions; nullopt when the cells do
// not hold the start layout's codes once each, or a non-cross cell is not 0,
// or an even cell holds a sticker from the odd class.
std::optional<Stickers> evenStickers(const Net& net, const Coordinates& coords) {
    std::array<bool, kNetRows * kNetCols> seen{};
    Stickers pos{};
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            const CellCode code = net[sz(row)][sz(col)];
            if (!isNetCell({col, row})) {
                if (code != 0) return std::nullopt;
                continue;
            }
            int home = -1;
            for (int r = 0; r < kNetRows && home < 0; ++r) {
                for (int c = 0; c < kNetCols; ++c) {
                    if (isNetCell({c, r}) && DefaultNet[sz(r)][sz(c)] == code) {
                        home = r * kNetCols + c;
                        break;
                    }
                }
            }
            if (home < 0 || seen[sz(home)]) return std::nullopt;
            seen[sz(home)] = true;
            const int cell = coords.cellIndex({col, row});
            const int sticker = coords.cellIndex({home % kNetCols, home / kNetCols});
            if ((cell < 0) != (sticker < 0)) return std::nullopt;
            if (cell >= 0) pos[sz(sticker)] = static_cast<std::uint8_t>(cell);
        }
    }
    return pos;
}

}  // namespace

namespace solver_detail {

const Coordinates& checkedCoordinates() {
    static const Coordinates& coords = [] () -> const Coordinates& {
        const Coordinates& c = coordinates();
        if (c.size() != kDistanceTableSize) {
            throw std::logic_error("solver: distance table does not match the coordinates");
        }
        return c;
    }();
    return coords;
}

int distancePhase(const Coordinates& coords, const Stickers& pos) {
    return (distanceBit(coords.coordinate(pos)) ? 2 : 0) + (Coordinates::isOdd(pos) ? 1 : 0);
}

std::vector<int> descend(const Coordinates& coords, const Stickers& start) {
    std::vector<int> moves;
    Stickers pos = start;
    int current = distancePhase(coords, pos);
    const Stickers solved = Coordinates::solved();
    while (pos != solved) {
        if (moves.size() == kMaxSolutionLength) {
            throw std::logic_error("solver: distance table inconsistent");
        }
        const int wanted = (current + 3) % 4;
        Stickers next{};
        int move = 0;
        for (; move < kMoveCount; ++move) {
            coords.applyMove(pos, move, next);
            if (distancePhase(coords, next) == wanted) break;
        }
        if (move == kMoveCount) {
            throw std::logic_error("solver: distance table inconsistent");
        }
        moves.push_back(move);
        pos = next;
        current = wanted;
    }
    return moves;
}

SolverMove toSolverMove(int move) {
    const int ring = ringOfMove(move);
    const bool forward = move % 2 == 0;
    const int index = ring % 2 + 3;
    if (ring < 2) return {index, forward ? MoveDirection::Left : MoveDirection::Right};
    return {index, forward ? MoveDirection::Up : MoveDirection::Down};
}

}  // namespace solver_detail

std::optional<std::vector<SolverMove>> solveNet(const Net& net) {
    const Coordinates& coords = solver_detail::checkedCoordinates();
    const std::optional<Stickers> start = evenStickers(net, coords);
    if (!start) return std::nullopt;

    std::vector<SolverMove> solution;
    for (const int move : solver_detail::descend(coords, *start)) {
        solution.push_back(solver_detail::toSolverMove(move));
    }

    Net check = net;
    for (const SolverMove& m : solution) applySolverMove(check, m);
    if (check != DefaultNet) return std::nullopt;
    return solution;
}

void applySolverMove(Net& net, SolverMove move) {
    if (move.index != 3 && move.index != 4) {
        throw std::invalid_argument("solver move index must be 3 or 4");
    }
    const int coordinate = move.index - 1;
    const Ring* ring = isRowMove(move.direction) ? rowRing(coordinate) : colRing(coordinate);
    Net snapshot{};
    for (int s = 0; s < ringStepsOf(move.direction); ++s) ringStep(net, snapshot, *ring);
}

std::string formatSolution(const std::vector<SolverMove>& moves) {
    std::string text;
    for (const SolverMove& m : moves) {
        if (!text.empty()) text += ", ";
        text += std::to_string(m.index);
        text += ' ';
        text += directionText(m.direction);
    }
    return text;
}

}  // namespace zelvo
