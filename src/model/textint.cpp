// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/textint.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace zelvo {

int intFromText(std::string_view text, int def) {
    if (text.empty()) return def;
    std::size_t pos = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        pos = 1;
    }
    if (pos == text.size()) return def;
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') return def;
        value = value * 10 + (c - '0');
        // Lets 2147483648 through, one past the int maximum, so that "-2147483648" survives until
        // its sign is applied. Leaving at the first larger value also keeps long digit strings
        // from overflowing the 64-bit sum.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return def;
    }
    if (negative) value = -value;
    // Turns down 2147483648 without a minus, which the loop let through.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return def;
    return static_cast<int>(value);
}

}  // namespace zelvo
