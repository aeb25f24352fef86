// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one source of randomness: fair bits, reseeded once at the
// start of each command that uses it.
#pragma once

#include <memory>

namespace zelvo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual bool bit() = 0;
};

// std::mt19937 seeded from the clock at each reseed().
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    ~ClockRandomSource() override;
    void reseed() override;
    bool bit() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zelvo
