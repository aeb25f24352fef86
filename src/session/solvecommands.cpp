// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/solvecommands.h"

#include "model/error.h"
#include "solver/sampler.h"
#include "solver/solver.h"

namespace zelvo {

namespace {

// Solves the session's net and performs or describes the result, or starts a challenge at a random
// net. Each solving command tests for no solution first, then for an empty one, which means the
// cube is already solved. Moves go through perform, so the session treats them as ordinary shifts.
std::string movesText(std::size_t n) { return std::to_string(n) + (n == 1 ? " move" : " moves"); }

// Places the move's ring as undo and replay do, then runs the shift command.
void perform(Session& session, const SolverMove& move) {
    // Solver rings count from 1 and cells from 0: index 3 places the current cell at 2, which
    // shift's guard accepts. Placing must come first, because shift takes its ring from the
    // current cell.
    session.placeEntry(ParsedEntry{move.index - 1, move.direction});
    session.shift(move.direction);
}

}  // namespace

Message solveCube(Session& session) {
    const auto solution = solveNet(session.net());
    if (!solution) return std::string(kMsgNoSolution);
    if (solution->empty()) return std::string(kMsgAlreadySolved);
    for (const SolverMove& move : *solution) perform(session, move);
    return "Solved in " + movesText(solution->size());
}

Message hintMove(Session& session) {
    const auto solution = solveNet(session.net());
    if (!solution) return std::string(kMsgNoSolution);
    if (solution->empty()) return std::string(kMsgAlreadySolved);
    perform(session, solution->front());
    return std::nullopt;
}

Message describeSolution(const Session& session) {
    const auto solution = solveNet(session.net());
    if (!solution) return std::string(kMsgNoSolution);
    if (solution->empty()) return std::string(kMsgAlreadySolved);
    return formatSolution(*solution) + " (" + movesText(solution->size()) + ")";
}

void randomPosition(Session& session, RandomSource& random) {
    random.reseed();
    session.startChallenge(zelvo::randomPosition([&random] { return random.bit(); }));
}

void randomPositionAtDistance(Session& session, int distance, RandomSource& random) {
    // Checked before reseeding, so a refused distance leaves the random source alone too.
    if (distance < 1 || distance > kMaxDistance) throw ZelvoError(kRangeCheckError);
    random.reseed();
    session.startChallenge(zelvo::randomPositionAtDistance(distance, [&random] { return random.bit(); }));
}

}  // namespace zelvo
