// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cube.h"

#include "model/error.h"
#include "model/rings.h"

namespace zelvo {

std::string listIndexError(long long index) {
    return "List index out of bounds (" + std::to_string(index) + ")";
}

// The range is checked on the long long, before narrowing to int could turn a huge value into a
// valid row.
void Cube::setCurrentRow(long long row) {
    if (row < 0 || row >= kNetRows) throw ZelvoError(kGridIndexError);
    current_.row = static_cast<int>(row);
}

void Cube::setCurrentCol(long long col) {
    if (col < 0 || col >= kNetCols) throw ZelvoError(kGridIndexError);
    current_.col = static_cast<int>(col);
}

bool Cube::stepRowLeft() {
    const Ring* ring = rowRing(current_.row);
    if (!ring) return false;
    ringStep(net_, snapshot_, *ring);
    return true;
}

// Each step moves codes two places along the eight-cell ring, so four steps restore it and three
// undo one. From the default net with column 2 current, row 0 receives 13 from row 2.
bool Cube::stepColumnUp() {
    const Ring* ring = colRing(current_.col);
    if (!ring) return false;
    ringStep(net_, snapshot_, *ring);
    return true;
}

}  // namespace zelvo
