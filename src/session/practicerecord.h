// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's timer and the challenge's attempt, fed by the game's events:
// each game restarts the timer, each challenge is an attempt that ends at
// its first solve or at the next game, whichever comes first. Standard
// library only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "session/gametimer.h"
#include "session/playstats.h"

namespace zelvo {

class PracticeRecord {
public:
    // `record` receives every attempt as it ends.
    PracticeRecord(GameTimer::Clock clock, std::function<void(const Attempt&)> record);

    // A new game began: at a challenge `challengeDistance` moves out, or
    // any other way (nullopt). An open challenge ends unsolved.
    void gameBegan(std::optional<int> challengeDistance);
    // The game made a ring move.
    void moved();
    // The move left the cube at the start layout after `moves` moves of a
    // game that began away from it.
    void solved(std::int64_t moves);
    // The program closes: an open challenge ends unsolved.
    void close();

    // Whether the coach's distance and verdict are on screen.
    void coachShown(bool shown) { tracker_.coachShown(shown); }
    // Any help: hint, solve, solution, every shortest solution, helpful moves.
    void helpUsed() { tracker_.helpUsed(); }
    // A modal dialog opens / closes.
    void pause() { timer_.pause(); }
    void resume() { timer_.resume(); }

    const GameTimer& timer() const { return timer_; }
    GameTimer& timer() { return timer_; }
    bool inChallenge() const { return tracker_.open(); }

private:
    void pass(const std::optional<Attempt>& attempt);

    GameTimer timer_;
    AttemptTracker tracker_;
    std::function<void(const Attempt&)> record_;
};

}  // namespace zelvo
