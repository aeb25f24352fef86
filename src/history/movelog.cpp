// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/movelog.h"

#include "model/textint.h"

namespace zelvo {

// Scans from row 49 down, so empty rows between entries do not matter: with only rows 1 and 5
// filled it gives 5.
int MoveLog::lastEntryRow() const {
    for (int r = kLogCapacity; r >= 1; --r)
        if (hasEntry(r)) return r;
    return 0;
}

int MoveLog::append(int coordinate, MoveDirection d) {
    for (int r = 1; r <= kLogCapacity; ++r) {
        // The first gap is filled, so the new entry can land above lastEntryRow().
        if (hasEntry(r)) continue;
        setRow(r, {std::to_string(r), std::to_string(coordinate + 1), std::string(directionText(d))});
        return r;
    }
    return 0;
}

ParsedEntry MoveLog::parse(int row) const {
    ParsedEntry entry;
    entry.v = static_cast<long long>(intFromText(cell(row, LogColumn::Index), 3)) - 1;
    // An empty cell gives an empty string here, not an exception, and so ends as Down; "left" is
    // cut to "le" and does too.
    std::string t = cell(row, LogColumn::Direction).substr(0, 2);
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (t == "LT")
        entry.direction = MoveDirection::Left;
    else if (t == "RT")
        entry.direction = MoveDirection::Right;
    else if (t == "UP")
        entry.direction = MoveDirection::Up;
    else
        entry.direction = MoveDirection::Down;
    return entry;
}

}  // namespace zelvo
