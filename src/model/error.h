// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one error type of the core. It carries the message text exactly as the
// user is to see it (before the error display adds its full stop).
#pragma once

#include <stdexcept>
#include <string>

namespace zelvo {

class ZelvoError : public std::runtime_error {
public:
    explicit ZelvoError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr const char* kGridIndexError = "Grid index out of range";
inline constexpr const char* kRangeCheckError = "Range check error";

// "List index out of bounds (N)"
std::string listIndexError(long long index);

}  // namespace zelvo
