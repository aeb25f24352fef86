// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 24 nets that need 18 moves, the most any net needs, each as an 18-move
// scramble from DefaultNet in log notation.
//
// Found once by zelvo_solver_census (census.cpp), a breadth-first search of
// all 12! = 479,001,600 arrangements of the even cells' stickers. It counted
// per number of moves:
//    0: 1            5: 5,584          10: 9,675,368      15: 16,203,512
//    1: 8            6: 26,248         11: 36,745,582     16: 53,316
//    2: 44           7: 120,600        12: 111,184,164    17: 550
//    3: 232          8: 538,629        13: 184,092,916    18: 24
//    4: 1,162        9: 2,331,816      14: 118,021,844
// The tests re-check each net here: the solver's 18 moves solve it, and a
// breadth-first search finds no solution in 17.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 24> kHardestScrambles = {
    "3 UP, 3 RT, 3 RT, 3 UP, 4 LT, 3 RT, 4 DN, 4 DN, 4 LT, 3 UP, 4 RT, 3 DN, 3 DN, 3 RT, 3 DN, 4 RT, 3 RT, 3 RT",
    "3 UP, 3 RT, 3 RT, 3 UP, 4 LT, 3 LT, 4 DN, 4 DN, 4 LT, 3 UP, 4 RT, 3 DN, 3 DN, 3 LT, 3 DN, 4 RT, 3 RT, 3 RT",
    "3 UP, 3 RT, 4 UP, 3 DN, 3 DN, 3 RT, 4 DN, 4 DN, 3 RT, 4 UP, 3 DN, 3 DN, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 UP, 3 LT, 4 UP, 3 LT, 4 DN, 4 DN, 3 RT, 4 DN, 4 DN, 4 RT, 4 RT, 4 DN, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 RT, 3 DN, 4 LT, 3 DN, 4 LT, 4 UP, 3 DN, 3 RT, 4 DN, 4 RT, 3 RT, 4 DN, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 RT, 3 DN, 4 RT, 3 DN, 4 RT, 4 DN, 3 DN, 3 RT, 4 UP, 4 LT, 3 RT, 4 UP, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 RT, 3 DN, 4 RT, 3 DN, 4 RT, 4 UP, 3 DN, 3 RT, 4 DN, 4 LT, 3 RT, 4 DN, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 RT, 3 DN, 4 LT, 3 DN, 4 LT, 4 DN, 3 DN, 3 RT, 4 UP, 4 RT, 3 RT, 4 UP, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 LT, 3 DN, 4 RT, 3 DN, 4 RT, 4 DN, 3 DN, 3 LT, 4 UP, 4 LT, 3 LT, 4 UP, 3 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 LT, 3 DN, 4 LT, 3 DN, 4 LT, 4 UP, 3 DN, 3 LT, 4 DN, 4 RT, 3 LT, 4 DN, 3 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 LT, 3 DN, 4 LT, 3 DN, 4 LT, 4 DN, 3 DN, 3 LT, 4 UP, 4 RT, 3 LT, 4 UP, 3 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 LT, 3 DN, 4 RT, 3 DN, 4 RT, 4 UP, 3 DN, 3 LT, 4 DN, 4 LT, 3 LT, 4 DN, 3 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 RT, 3 DN, 3 RT, 3 DN, 3 RT, 4 DN, 3 DN, 4 RT, 4 UP, 4 RT, 3 LT, 4 UP, 4 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 RT, 3 DN, 3 LT, 3 DN, 3 LT, 4 UP, 3 DN, 4 RT, 4 DN, 4 RT, 3 RT, 4 DN, 4 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 RT, 3 DN, 3 RT, 3 DN, 3 RT, 4 UP, 3 DN, 4 RT, 4 DN, 4 RT, 3 LT, 4 DN, 4 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 RT, 3 DN, 3 LT, 3 DN, 3 LT, 4 DN, 3 DN, 4 RT, 4 UP, 4 RT, 3 RT, 4 UP, 4 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 LT, 3 DN, 3 RT, 3 DN, 3 RT, 4 DN, 3 DN, 4 LT, 4 UP, 4 LT, 3 LT, 4 UP, 4 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 LT, 3 DN, 3 LT, 3 DN, 3 LT, 4 UP, 3 DN, 4 LT, 4 DN, 4 LT, 3 RT, 4 DN, 4 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 LT, 3 DN, 3 RT, 3 DN, 3 RT, 4 UP, 3 DN, 4 LT, 4 DN, 4 LT, 3 LT, 4 DN, 4 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 LT, 3 DN, 3 LT, 3 DN, 3 LT, 4 DN, 3 DN, 4 LT, 4 UP, 4 LT, 3 RT, 4 UP, 4 LT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "3 DN, 4 LT, 3 DN, 4 RT, 3 RT, 3 DN, 3 RT, 3 DN, 4 RT, 3 DN, 4 RT, 3 RT, 3 DN, 3 LT, 3 DN, 4 RT, 3 RT, 3 RT",
    "3 DN, 4 LT, 3 DN, 4 RT, 3 LT, 3 DN, 3 LT, 3 DN, 4 RT, 3 DN, 4 RT, 3 LT, 3 DN, 3 RT, 3 DN, 4 RT, 3 RT, 3 RT",
    "3 UP, 3 RT, 4 DN, 3 DN, 3 DN, 3 RT, 4 DN, 4 DN, 3 RT, 4 DN, 3 DN, 3 DN, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
    "4 UP, 3 UP, 4 RT, 4 RT, 4 DN, 3 LT, 4 DN, 3 LT, 4 DN, 4 DN, 3 RT, 4 DN, 3 RT, 3 DN, 4 RT, 4 RT, 3 RT, 3 RT",
};
