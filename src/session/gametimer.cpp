// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/gametimer.h"

#include <chrono>
#include <cstdio>

namespace zelvo {

GameTimer::GameTimer(Clock clock) : clock_(std::move(clock)) {}

std::int64_t GameTimer::now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Moving runningSince_ up to the moment just counted keeps a stretch from being added twice; a
// clock reading that isn't later adds nothing.
void GameTimer::bank() {
    const std::int64_t t = now();
    if (t > runningSince_) banked_ += t - runningSince_;
    runningSince_ = t;
}

// pauses_ is left alone, so a game begun while a dialog is open still waits for its resume().
void GameTimer::newGame() {
    state_ = State::Waiting;
    banked_ = 0;
    runningSince_ = 0;
}

void GameTimer::move() {
    if (state_ != State::Waiting) return;
    state_ = State::Running;
    runningSince_ = now();
}

void GameTimer::solved() {
    if (state_ != State::Running) return;
    // With a dialog open, pause() has already banked the time up to its opening; banking again
    // would count the dialog.
    if (pauses_ == 0) bank();
    state_ = State::Finished;
}

void GameTimer::pause() {
    // Must come before the increment, after which ticking() is false.
    if (ticking()) bank();
    ++pauses_;
}

void GameTimer::resume() {
    if (pauses_ == 0) return;
    --pauses_;
    // A fresh starting point drops the time the dialogs took.
    if (ticking()) runningSince_ = now();
}

std::int64_t GameTimer::elapsedMs() const {
    if (!ticking()) return banked_;
    const std::int64_t t = now();
    return banked_ + (t > runningSince_ ? t - runningSince_ : 0);
}

std::string formatGameTime(std::int64_t ms) {
    if (ms < 0) ms = 0;
    // 65,399 ms gives 653 tenths: 1 minute, 65 % 60 = 5 seconds and 3 tenths, so 1:05.3.
    const std::int64_t tenths = ms / 100;
    const long long minutes = static_cast<long long>(tenths / 600);
    const int seconds = static_cast<int>((tenths / 10) % 60);
    const int tenth = static_cast<int>(tenths % 10);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld:%02d.%d", minutes, seconds, tenth);
    return buffer;
}

}  // namespace zelvo
