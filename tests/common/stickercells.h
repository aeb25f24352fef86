// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 24 sticker cells of the net, for tests of the cube picture.
#pragma once

#include <QString>
#include <vector>

#include "picture/seedpoints.h"

namespace stickercells {

using Cell = zelvo::GridCell;

// Row by row, the cells that have a seed point in the picture.
inline std::vector<Cell> netCells() {
    std::vector<Cell> cells;
    for (int r = 0; r < zelvo::kNetRows; ++r)
        for (int c = 0; c < zelvo::kNetCols; ++c)
            if (zelvo::hasSeedPoint({c, r})) cells.push_back({c, r});
    return cells;
}

inline QString cellText(Cell cell) { return QStringLiteral("row %1 col %2").arg(cell.row).arg(cell.col); }

}  // namespace stickercells
