// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress: where it began, how far that was from the start
// layout, how many ring moves the cube has made since and whether the last
// one brought it closer. The session tells it every ring move and every new
// beginning; it measures distances only when asked, so moves cost nothing
// while nobody looks.
#pragma once

#include <optional>
#include <vector>

#include "model/net.h"
#include "solver/distance.h"
#include "solver/solver.h"

namespace zelvo {

enum class Verdict { None, Closer, Farther };

class Game {
public:
    // A game that begins at the start layout.
    Game() = default;

    // A new game at `net`: no moves, no verdict, no challenge.
    void begin(const Net& net);
    // A challenge: a new game at `net`, which the moves `setup` make from
    // the start layout without being logged.
    void beginChallenge(const Net& net, std::vector<SolverMove> setup);
    // The cube made the ring move `move` and now shows `after`.
    void moved(SolverMove move, const Net& after);

    // Ring moves since the game began, whatever made them.
    int moves() const { return moves_; }
    // The distance the game began at; nullopt when that net has no solution.
    std::optional<int> shortest() const;
    // The distance of the net now; nullopt when it has no solution.
    std::optional<int> distance() const;
    // Whether the last ring move brought the cube closer; None before the
    // first move of a game and where the distance is unknown.
    Verdict lastMove() const;
    // The shift commands that bring the cube one move closer, in the order
    // 3 LT, 3 RT, 4 LT, 4 RT, 3 UP, 3 DN, 4 UP, 4 DN; none when solved.
    std::vector<SolverMove> helpfulMoves() const;
    // True while the cube shows the start layout in a game that began away
    // from it.
    bool solved() const { return current_ == DefaultNet && start_ != DefaultNet; }

    bool inChallenge() const { return challenge_; }
    // The moves that made the challenge's net (empty outside challenges).
    const std::vector<SolverMove>& challengeSetup() const { return setup_; }
    const Net& startNet() const { return start_; }
    const Net& net() const { return current_; }

private:
    const std::optional<NetDistance>& measured() const;

    Net start_ = DefaultNet;
    Net current_ = DefaultNet;
    int moves_ = 0;
    std::optional<SolverMove> lastMove_;
    bool challenge_ = false;
    std::vector<SolverMove> setup_;

    // Measured on demand, for start_ and current_.
    mutable std::optional<std::optional<int>> shortest_;
    mutable std::optional<std::optional<NetDistance>> measured_;
};

}  // namespace zelvo
