// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reference machinery for checking the solver, written apart from it: moves
// applied with ringStep as the log names them, and breadth-first searches
// over the stickers of the even cells. Nothing here uses src/solver beyond
// the SolverMove type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/net.h"
#include "solver/solver.h"

namespace zelvo::reference {

inline constexpr std::array<SolverMove, 8> kMoves = {{
    {3, MoveDirection::Left},
    {3, MoveDirection::Right},
    {4, MoveDirection::Left},
    {4, MoveDirection::Right},
    {3, MoveDirection::Up},
    {3, MoveDirection::Down},
    {4, MoveDirection::Up},
    {4, MoveDirection::Down},
}};

// "4 LT": ringStep on row 3 once; RT and DN are three steps.
void applyMove(Net& net, SolverMove move);
Net applyMoves(Net net, const std::vector<SolverMove>& moves);
SolverMove inverseMove(SolverMove move);
// Parses "3 LT, 4 UP"; nullopt on anything else.
std::optional<std::vector<SolverMove>> parseMoves(std::string_view text);

// The 12 cells of the cross whose row + col is even. A move's ring step
// shifts by two cells, so (checked by closed()) these cells only ever
// exchange stickers among themselves. Any solution of a net also solves its
// even cells, so a search over them alone gives a lower bound on the moves a
// net needs.
class EvenCells {
public:
    EvenCells();
    // True when every move keeps the even cells' stickers on even cells.
    bool closed() const { return closed_; }
    // 4 bits per even cell: which even cell's sticker of DefaultNet stands
    // there. nullopt when an even cell holds a code DefaultNet has on no
    // even cell.
    std::optional<std::uint64_t> key(const Net& net) const;
    std::uint64_t solvedKey() const { return solvedKey_; }
    // The key after kMoves[m].
    std::uint64_t apply(std::uint64_t key, int m) const;

private:
    std::array<std::pair<int, int>, 12> cells_{};
    std::array<std::array<std::uint8_t, 12>, 8> source_{};  // new cell i <- old cell source[i]
    std::uint64_t solvedKey_ = 0;
    bool closed_ = true;
};

// Open-addressing map from non-zero 48-bit keys to a value 0..255.
class KeyMap {
public:
    explicit KeyMap(std::size_t capacityLog2 = 10);
    bool insert(std::uint64_t key, std::uint8_t value);  // false when present
    std::optional<std::uint8_t> find(std::uint64_t key) const;
    std::size_t size() const { return size_; }
    void clear();

private:
    void grow();
    std::size_t slot(std::uint64_t key) const;
    std::vector<std::uint64_t> slots_;  // key | value << 56, 0 = empty
    std::size_t size_ = 0;
    int log2_;
};

// Distances of the even cells' stickers by breadth-first search: a ball of
// all arrangements within `goalRadius` moves of the start layout, met by a
// second breadth-first search from the given net.
class DistanceOracle {
public:
    DistanceOracle(const EvenCells& cells, int goalRadius);
    // The exact number of moves the even cells of `net` need when it is at
    // most `limit`, else nullopt. Cost grows with limit - goalRadius.
    std::optional<int> distanceIfAtMost(const Net& net, int limit);
    std::size_t ballSize() const { return ball_.size(); }

private:
    const EvenCells& cells_;
    int radius_;
    KeyMap ball_;
    KeyMap seen_;
};

}  // namespace zelvo::reference
