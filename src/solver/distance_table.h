// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The distance table that zelvo_solver_tablegen writes at build time.
#pragma once

#include <cstdint>

#include "solver/coldtable.h"

namespace zelvo::solver_detail {

// One bit per coordinate (see coordinate.h): bit 1 of the number of moves
// the arrangement needs, whose bit 0 is the arrangement's parity (every move
// is a 4-cycle, an odd permutation). Unused coordinates hold 0.
extern const std::uint32_t kDistanceTableSize;  // coordinates covered
extern const std::uint64_t kDistanceTableBits[];

inline bool distanceBit(std::uint32_t coord) {
    return ((kDistanceTableBits[coord / 64] >> (coord % 64)) & 1u) != 0;
}

}  // namespace zelvo::solver_detail
