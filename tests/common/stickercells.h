// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 24 sticker cells of the net, for tests of the cube picture.
#pragma once

#include <QString>
#include <vector>

#include "picture/seedpoints.h"

namespace stickercells {

struct Cell {
    int row;
    int col;
};

// Row by row, the cells that have a seed point in the picture.
inline std::vector<Cell> netCells() {
    std::vector<Cell> cells;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 6; ++c)
            if (zelvo::hasSeedPoint(r, c)) cells.push_back({r, c});
    return cells;
}

inline QString cellText(Cell cell) { return QStringLiteral("row %1 col %2").arg(cell.row).arg(cell.col); }

}  // namespace stickercells
