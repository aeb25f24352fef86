// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube: its net of cell codes, the current cell and the four ring moves.
#pragma once

#include "model/net.h"

namespace zelvo {

class Cube {
public:
    Cube() = default;

    // codeAt(net(), cell) reads one cell.
    const Net& net() const { return net_; }
    // Copies DefaultNet into the net.
    void reset() { net_ = DefaultNet; }
    // For tests and tools: replace the whole net.
    void setNet(const Net& net) { net_ = net; }

    GridCell current() const { return current_; }
    // Throw ZelvoError(kGridIndexError) outside 0..7 / 0..5, leaving that
    // coordinate unchanged.
    void setCurrentRow(long long row);
    void setCurrentCol(long long col);

    // One left step of the current row's ring; false (nothing changes) unless
    // the current row is 2 or 3.
    bool stepRowLeft();
    // One up step of the current column's ring; false unless it is 2 or 3.
    bool stepColumnUp();

private:
    Net net_ = DefaultNet;
    Net snapshot_{};
    GridCell current_ = kStartCell;
};

}  // namespace zelvo
