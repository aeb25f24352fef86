// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What "Save Zelvo Data" writes during a challenge. The log holds only the
// moves made since the challenge began, so the file must bring its own way
// to the challenge's net: any reader that resets the cube and replays the
// file then shows exactly the net on screen.
#pragma once

#include <string>
#include <vector>

#include "history/movelog.h"
#include "model/net.h"
#include "solver/solver.h"

namespace zelvo {

// The header, the set-up moves, then the log's entries as an ordinary save
// writes them, when replaying those lines from the start layout gives
// `onScreen` and they fit the 49 lines a reader takes. Otherwise (after
// "clear", or past 49 lines) a shortest sequence from the start layout to
// `onScreen`: at most 18 lines, the header alone when it is the start
// layout. Throws std::logic_error when `onScreen` has no solution, which no
// net reached by moves lacks.
std::string challengeMoveDataText(const std::vector<SolverMove>& setup, const MoveLog& log, const Net& onScreen);

}  // namespace zelvo
