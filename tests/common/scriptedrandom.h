// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that plays back a script of bits, then zeros, and
// remembers how it was used.
#pragma once

#include <cstddef>
#include <vector>

#include "session/random.h"

class ScriptedRandom final : public zelvo::RandomSource {
public:
    explicit ScriptedRandom(std::vector<bool> bits = {}) : bits_(std::move(bits)) {}
    void script(std::vector<bool> bits) {
        bits_ = std::move(bits);
        bitsTaken = 0;
    }
    void reseed() override {
        ++reseeds;
        if (bitsTaken > 0) bitBeforeReseed = true;
    }
    bool bit() override {
        if (reseeds == 0) bitBeforeReseed = true;
        if (bitsTaken >= bits_.size()) {
            overrun = true;
            return false;
        }
        return bits_[bitsTaken++];
    }
    int reseeds = 0;
    std::size_t bitsTaken = 0;
    bool overrun = false;
    bool bitBeforeReseed = false;

private:
    std::vector<bool> bits_;
};
