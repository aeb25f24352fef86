// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four rings of eight cells and the single ring step that permutes them.
#pragma once

#include <array>

#include "model/net.h"

namespace zelvo {

// A ring's eight cells in the order a step moves them (GridCell: column
// first).
using Ring = std::array<GridCell, 8>;

// Row rings close through the foot of the cross in reverse column order.
inline constexpr Ring kRowRing2 = {{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {3, 7}, {2, 7}}};
inline constexpr Ring kRowRing3 = {{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {3, 6}, {2, 6}}};
inline constexpr Ring kColRing2 = {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}};
inline constexpr Ring kColRing3 = {{{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}}};

// The ring a left/up step takes for a current row (row moves) or column
// (column moves); nullptr when the coordinate is not 2 or 3.
constexpr const Ring* rowRing(int row) {
    return row == 2 ? &kRowRing2 : row == 3 ? &kRowRing3 : nullptr;
}
constexpr const Ring* colRing(int col) {
    return col == 2 ? &kColRing2 : col == 3 ? &kColRing3 : nullptr;
}

// One left (row ring) or up (column ring) step: copies `net` into `snapshot`,
// then P[k] receives what stood at P[(k + 2) mod 8], so the step is a true
// simultaneous permutation. Cells outside the ring are untouched.
constexpr void ringStep(Net& net, Net& snapshot, const Ring& ring) {
    snapshot = net;
    for (int k = 0; k < 8; ++k) {
        const GridCell to = ring[static_cast<std::size_t>(k)];
        const GridCell from = ring[static_cast<std::size_t>((k + 2) % 8)];
        net[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.col)] = codeAt(snapshot, from);
    }
}

}  // namespace zelvo
