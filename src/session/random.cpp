// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/random.h"

#include <chrono>
#include <random>

namespace zelvo {

// Supplies random bits from a Mersenne Twister seeded from the clock on construction and at each
// reseed.
struct ClockRandomSource::Impl {
    std::mt19937 engine;
};

ClockRandomSource::ClockRandomSource() : impl_(std::make_unique<Impl>()) { reseed(); }
ClockRandomSource::~ClockRandomSource() = default;

void ClockRandomSource::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    impl_->engine.seed(static_cast<std::mt19937::result_type>(static_cast<unsigned long long>(ticks)));
}

// The engine yields 32-bit values, so the shift leaves the top bit: 0x80000000 gives true,
// 0x7FFFFFFF false.
bool ClockRandomSource::bit() { return (impl_->engine() >> 31) != 0; }

}  // namespace zelvo
