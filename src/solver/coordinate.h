// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's model of the cube: one checkerboard class of 12 stickers and a
// symmetry-reduced coordinate over its 12! arrangements.
//
// Every ring move shifts a ring by two cells, so it permutes the cells with an
// even (row + col) among themselves, as one 4-cycle, and likewise the odd
// cells. The eight moves act on the 12 even cells as the full symmetric group
// and the odd cells follow them, so the even class alone fixes how far a net is
// from the start layout (the solver checks the odd class by applying the
// solution to the whole net).
//
// Shared by the solver in zelvo_core and by zelvo_solver_tablegen, which
// computes the distance table at build time: both must number coordinates the
// same way, so everything here is derived deterministically from rings.h.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/net.h"

namespace zelvo::solver_detail {

inline constexpr int kCellCount = 12;  // cells of the even class
inline constexpr int kMoveCount = 8;   // two directions on each of four rings
inline constexpr int kCrossingCount = 4;   // cells that lie on two rings
inline constexpr int kRestCount = kCellCount - kCrossingCount;
inline constexpr std::uint32_t kRestArrangements = 40320;  // 8!
inline constexpr std::uint32_t kArrangementCount = 479001600;  // 12!, all reachable

// pos[s] = cell that holds sticker s. Sticker s is the one whose home is
// cell s, so the start layout is the identity.
using Stickers = std::array<std::uint8_t, kCellCount>;

// Move m turns ring m / 2 (row ring 2, row ring 3, column ring 2, column ring 3);
// even m is one left/up step, odd m the opposite direction.
constexpr int ringOfMove(int move) { return move / 2; }

class Coordinates {
public:
    // Derives cells, moves, symmetries and the coordinate tables from rings.h.
    Coordinates();

    // Index of an even cell of the cross (row-major order), -1 for any other
    // grid cell.
    int cellIndex(GridCell cell) const;

    // out = in after move m (out must not alias in).
    void applyMove(const Stickers& in, int move, Stickers& out) const;

    // Number of symmetries (conjugations that map the move set onto itself).
    int symmetryCount() const { return static_cast<int>(symmetries_.size()); }
    // sym * pos * sym^-1 for symmetry number `symmetry` (0 <= symmetry <
    // symmetryCount()): the arrangement seen through the symmetry. It has the
    // same coordinate and needs as many moves.
    Stickers conjugated(const Stickers& pos, int symmetry) const;
    // Number of symmetry classes of the four crossing stickers' cells.
    int crossingClassCount() const { return static_cast<int>(classRep_.size()); }
    // Coordinates are in [0, size()); not every value is used.
    std::uint32_t size() const {
        return static_cast<std::uint32_t>(classRep_.size()) * kRestArrangements;
    }

    // The same value for an arrangement and all its symmetric images.
    std::uint32_t coordinate(const Stickers& pos) const;
    // An arrangement whose coordinate is `coord`, provided coord is used.
    Stickers arrangement(std::uint32_t coord) const;

    static Stickers solved();
    static bool isOdd(const Stickers& pos);

private:
    using Symmetry = std::array<std::uint8_t, kCellCount>;

    void findSymmetries();
    void buildCrossingClasses();
    std::uint32_t crossingRaw(const Stickers& pos) const;
    Stickers crossingPositions(std::uint32_t raw) const;
    std::uint32_t conjugateCrossing(const Stickers& pos, const Symmetry& sym) const;

    std::array<GridCell, kCellCount> cells_{};
    std::array<std::array<std::uint8_t, kCellCount>, kMoveCount> dst_{};  // cell -> cell
    std::vector<Symmetry> symmetries_;
    std::array<std::uint8_t, kCrossingCount> crossing_{};  // crossing stickers
    std::array<std::uint8_t, kRestCount> rest_{};          // the other stickers

    // Per raw crossing value (12*11*10*9 of them): its class and the
    // symmetries that take it to the class representative.
    std::vector<std::uint16_t> rawClass_;
    std::vector<std::uint32_t> rawSymBegin_;  // size raw + 1
    std::vector<std::uint8_t> rawSyms_;
    std::vector<std::uint32_t> classRep_;     // raw value of each class's representative
};

// Built on first use (a few milliseconds); safe to call from any thread.
const Coordinates& coordinates();

// Lexicographic rank of an arrangement among all 12! (0 = the start layout).
std::uint32_t arrangementRank(const Stickers& pos);
// The arrangement of rank `rank` (< kArrangementCount).
Stickers arrangementOfRank(std::uint32_t rank);

}  // namespace zelvo::solver_detail
