// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/game.h"

#include <utility>

namespace zelvo {

namespace {

SolverMove inverseMove(SolverMove move) { return {move.index, inverseOf(move.direction)}; }

std::optional<int> movesOf(const std::optional<NetDistance>& measured) {
    return measured ? std::optional<int>(measured->moves) : std::nullopt;
}

}  // namespace

void Game::begin(const Net& net) {
    start_ = net;
    current_ = net;
    moves_ = 0;
    lastMove_.reset();
    challenge_ = false;
    setup_.clear();
    shortest_.reset();
    measured_.reset();
}

void Game::beginChallenge(const Net& net, std::vector<SolverMove> setup) {
    begin(net);
    challenge_ = true;
    setup_ = std::move(setup);
}

void Game::moved(SolverMove move, const Net& after) {
    // At the beginning the start and the present net are one: measure once.
    if (moves_ == 0 && !shortest_ && measured_) shortest_ = movesOf(*measured_);
    ++moves_;
    lastMove_ = move;
    current_ = after;
    measured_.reset();
}

const std::optional<NetDistance>& Game::measured() const {
    if (!measured_) measured_ = measureNet(current_);
    return *measured_;
}

std::optional<int> Game::shortest() const {
    if (!shortest_) shortest_ = moves_ == 0 ? movesOf(measured()) : movesOf(measureNet(start_));
    return *shortest_;
}

std::optional<int> Game::distance() const {
    return movesOf(measured());
}

Verdict Game::lastMove() const {
    if (!lastMove_) return Verdict::None;
    const auto& m = measured();
    if (!m) return Verdict::None;
    // Every ring move changes the distance by one: the move was a step away
    // exactly when taking it back is a step closer.
    return m->isCloser(inverseMove(*lastMove_)) ? Verdict::Farther : Verdict::Closer;
}

std::vector<SolverMove> Game::helpfulMoves() const {
    const auto& m = measured();
    return m ? m->closerMoves() : std::vector<SolverMove>{};
}

}  // namespace zelvo
