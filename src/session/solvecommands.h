// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Solve" menu's commands: a shortest solution of the current net,
// performed through the ordinary shift commands so every move is logged
// (while the log has room) and can be undone.
#pragma once

#include "session/session.h"

namespace zelvo {

inline constexpr const char* kMsgAlreadySolved = "The cube is already solved";
inline constexpr const char* kMsgNoSolution = "No solution found";

// Performs a whole shortest solution; "Solved in N moves".
Message solveCube(Session& session);
// Performs the first move of a shortest solution; no message unless the cube
// is already solved.
Message hintMove(Session& session);
// "4 LT, 3 UP, 3 DN (3 moves)", changing nothing.
Message describeSolution(const Session& session);

// "Random position": a challenge (Session::startChallenge) at a net chosen
// with equal probability among all the nets the moves reach, set up by a
// shortest sequence of moves that the log does not show.
void randomPosition(Session& session, RandomSource& random);
// The same among the nets exactly `distance` moves from the start (1..18;
// anything else throws ZelvoError "Range check error" and changes nothing).
void randomPositionAtDistance(Session& session, int distance, RandomSource& random);

}  // namespace zelvo
