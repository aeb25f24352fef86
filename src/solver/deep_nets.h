// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every arrangement of the even class that needs 16, 17 or 18 moves (53,316,
// 550 and 24 of them), written by zelvo_solver_tablegen at build time. The
// sampler draws from these lists: such nets are too rare to find by chance.
#pragma once

#include <cstdint>

#include "solver/coldtable.h"

namespace zelvo::solver_detail {

inline constexpr int kFirstListedDistance = 16;
inline constexpr int kListedDistanceCount = 3;  // 16, 17, 18

// arrangementRank (coordinate.h) of each such arrangement, ascending within
// each distance; distance kFirstListedDistance + i occupies
// [kDeepNetBegin[i], kDeepNetBegin[i + 1]).
extern const std::uint32_t kDeepNetBegin[kListedDistanceCount + 1];
extern const std::uint32_t kDeepNetRanks[];

}  // namespace zelvo::solver_detail
