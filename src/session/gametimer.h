// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's stopwatch: from the game's first move to the solve, not counting
// the time a modal dialog of the program is open. Standard library only; the
// clock is injected so tests can script it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zelvo {

class GameTimer {
public:
    // Milliseconds of a clock that never goes back.
    using Clock = std::function<std::int64_t()>;

    // `clock` defaults to std::chrono::steady_clock.
    explicit GameTimer(Clock clock = {});

    // A new game: back to 0:00.0, waiting for the first move.
    void newGame();
    // A move of the game: the first one after newGame() starts the timer;
    // moves after the solve change nothing.
    void move();
    // The cube reached the start layout: the timer stops for this game.
    void solved();
    // A modal dialog opens / closes. Dialogs may nest; the timer runs again
    // when the last one closes.
    void pause();
    void resume();

    bool started() const { return state_ != State::Waiting; }
    bool finished() const { return state_ == State::Finished; }
    // Running now: started, not finished, no dialog open.
    bool ticking() const { return state_ == State::Running && pauses_ == 0; }
    // Time counted so far, in milliseconds.
    std::int64_t elapsedMs() const;

private:
    enum class State { Waiting, Running, Finished };

    std::int64_t now() const;
    void bank();  // adds the time since runningSince_ to banked_

    Clock clock_;
    State state_ = State::Waiting;
    int pauses_ = 0;
    std::int64_t banked_ = 0;        // time counted up to runningSince_
    std::int64_t runningSince_ = 0;  // meaningful while ticking()
};

// "m:ss.s": minutes, seconds to two digits and tenths cut off (not rounded),
// with a full stop whatever the language: 0:00.0, 1:05.3, 75:00.9.
// Negative values read as 0.
std::string formatGameTime(std::int64_t ms);

}  // namespace zelvo
