// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/practicerecord.h"

namespace zelvo {

// Forwards game events to a timer and an attempt tracker, and hands an attempt to the record
// callback whenever the tracker returns one.
PracticeRecord::PracticeRecord(GameTimer::Clock clock, std::function<void(const Attempt&)> record)
    : timer_(std::move(clock)), record_(std::move(record)) {}

void PracticeRecord::pass(const std::optional<Attempt>& attempt) {
    if (attempt && record_) record_(*attempt);
}

void PracticeRecord::gameBegan(std::optional<int> challengeDistance) {
    timer_.newGame();
    pass(challengeDistance ? tracker_.begin(*challengeDistance) : tracker_.abandon());
}

void PracticeRecord::moved() {
    timer_.move();
    tracker_.move();
}

void PracticeRecord::solved(std::int64_t moves) {
    // The timer hears of the solve first, so the elapsed time read below already takes it into
    // account.
    timer_.solved();
    pass(tracker_.solved(moves, timer_.elapsedMs()));
}

void PracticeRecord::close() { pass(tracker_.abandon()); }

}  // namespace zelvo
