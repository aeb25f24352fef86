// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scrambler: n groups of moves in a fixed cycle of four kinds, each group
// one shift command performed once or, on a random bit, twice.
#include <array>

#include "model/textint.h"
#include "session/session.h"

namespace zelvo {

namespace {

struct GroupKind {
    bool setsCell;
    GridCell cell;
    MoveDirection direction;
};

constexpr std::array<GroupKind, 4> kGroupCycle = {{
    {true, {2, 2}, MoveDirection::Left},
    {false, {2, 2}, MoveDirection::Up},
    {true, {3, 3}, MoveDirection::Right},
    {false, {3, 3}, MoveDirection::Down},
}};

}  // namespace

void Session::scrambleFromText(std::string_view text, RandomSource& random) {
    scramble(intFromText(text, 0), random);
}

void Session::scramble(int groups, RandomSource& random) {
    if (groups <= 0) return;
    resetCube();
    random.reseed();
    for (int done = 0; done < groups; ++done) {
        const GroupKind& kind = kGroupCycle[static_cast<std::size_t>(done % 4)];
        if (kind.setsCell) setCurrent(kind.cell);
        shift(kind.direction);
        if (random.bit()) shift(kind.direction);
    }
    beginGame();
}

}  // namespace zelvo
