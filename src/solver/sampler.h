// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Practice positions: random nets for "Random position" and "Random position
// at distance...", each as a shortest sequence of the eight user moves that
// takes DefaultNet there (the inverse of solveNet's solution of that net:
// reversed, each move the other way). Performing the moves in order through
// the ordinary shift commands builds the net.
//
// Both draw only from the fair bits of `randomBit` and are exactly uniform:
// every net of the choice is equally likely, not merely on average. Neither
// keeps state between calls. The first call in a process sets up the
// solver's tables (a couple of milliseconds); later calls average from about
// a microsecond (1 move) to 0.2 ms (9 and 10 moves), see bench_sampler.
// Safe to call from any thread with its own random source.
#pragma once

#include <functional>
#include <vector>

#include "solver/solver.h"

namespace zelvo {

// No net is further than this from DefaultNet.
inline constexpr int kMaxDistance = 18;

// A net chosen with equal probability among all 12! nets the moves reach
// (DefaultNet included, giving no moves); at most 18 moves.
// Throws std::runtime_error when `randomBit` keeps giving bits no fair coin
// would (say, always true): far beyond any real run's needs.
std::vector<SolverMove> randomPosition(const std::function<bool()>& randomBit);

// A net chosen with equal probability among those exactly `distance` moves
// from DefaultNet; the result has exactly `distance` moves.
// Throws std::invalid_argument unless 1 <= distance <= 18, and
// std::runtime_error as randomPosition does.
std::vector<SolverMove> randomPositionAtDistance(int distance, const std::function<bool()>& randomBit);

}  // namespace zelvo
