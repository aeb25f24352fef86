// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cube net: cell codes, the start layout, face colours and move directions.
//
// The cube's 24 stickers lie on an 8 x 6 grid as a vertical cross; each face
// is a 2 x 2 block. Cells marked '.' are outside the net and always hold 0.
//
//            col 0   1   2   3   4   5
//   row 0      .   .  [ face 1 ]  .   .
//   row 1      .   .  [        ]  .   .
//   row 2    [face 2][ face 3 ][face 4]
//   row 3    [      ][        ][      ]
//   row 4      .   .  [ face 5 ]  .   .
//   row 5      .   .  [        ]  .   .
//   row 6      .   .  [ face 6 ]  .   .
//   row 7      .   .  [        ]  .   .
//
// A cell code is sticker * 10 + colour index: the colour index (0..6) selects
// an entry of the face colour table, the sticker number (1..4, 0 = none) is
// drawn on the sticker when numbers are shown.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zelvo {

inline constexpr int kNetRows = 8;
inline constexpr int kNetCols = 6;

using CellCode = std::int32_t;
using Net = std::array<std::array<CellCode, kNetCols>, kNetRows>;  // [row][column]

// 0x00BBGGRR: red in the low byte. Kept as read; painting uses the low 24 bits.
using ColorValue = std::uint32_t;
inline constexpr int kFaceColorCount = 7;
using FaceColorTable = std::array<ColorValue, kFaceColorCount>;

inline constexpr Net DefaultNet = {{
    {0, 0, 11, 21, 0, 0},
    {0, 0, 31, 41, 0, 0},
    {12, 22, 13, 23, 14, 24},
    {32, 42, 33, 43, 34, 44},
    {0, 0, 15, 25, 0, 0},
    {0, 0, 35, 45, 0, 0},
    {0, 0, 16, 26, 0, 0},
    {0, 0, 36, 46, 0, 0},
}};

inline constexpr FaceColorTable DefaultFaceColors = {
    0xFFFFFF,  // 0: outside the net, white
    0x00FFFF,  // 1: yellow
    0x0000FF,  // 2: red
    0xFF0000,  // 3: blue
    0x000080,  // 4: maroon
    0x008000,  // 5: green
    0xA0A0A0,  // 6: grey
};

constexpr int colorIndexOf(CellCode code) { return code % 10; }
constexpr int stickerNumberOf(CellCode code) { return code / 10; }

// A cell of the 8 x 6 grid: column first, as the views address it. Every
// function that takes or gives a cell of the grid uses it, never a pair of
// ints, so a row and a column cannot change places unseen.
struct GridCell {
    int col = 0;
    int row = 0;
    friend constexpr bool operator==(GridCell, GridCell) = default;
};

constexpr bool isInGrid(GridCell cell) {
    return cell.row >= 0 && cell.row < kNetRows && cell.col >= 0 && cell.col < kNetCols;
}

// True for the 24 cells that belong to the cross.
constexpr bool isNetCell(GridCell cell) {
    if (!isInGrid(cell)) return false;
    if (cell.row == 2 || cell.row == 3) return true;
    return cell.col == 2 || cell.col == 3;
}

// The code of `cell` in `net`. Precondition: isInGrid(cell).
constexpr CellCode codeAt(const Net& net, GridCell cell) {
    return net[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
}

enum class MoveDirection { Left, Right, Up, Down };

// "LT", "RT", "UP", "DN": the texts of the log and the move-data file.
constexpr std::string_view directionText(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left: return "LT";
        case MoveDirection::Right: return "RT";
        case MoveDirection::Up: return "UP";
        case MoveDirection::Down: return "DN";
    }
    return "DN";
}

constexpr MoveDirection inverseOf(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left: return MoveDirection::Right;
        case MoveDirection::Right: return MoveDirection::Left;
        case MoveDirection::Up: return MoveDirection::Down;
        case MoveDirection::Down: return MoveDirection::Up;
    }
    return MoveDirection::Up;
}

// Left and right turn a row ring, up and down a column ring.
constexpr bool isRowMove(MoveDirection d) {
    return d == MoveDirection::Left || d == MoveDirection::Right;
}

// How many steps of its ring a move takes: left and up one, right and down
// three (one step back).
constexpr int ringStepsOf(MoveDirection d) {
    return d == MoveDirection::Left || d == MoveDirection::Up ? 1 : 3;
}

// The current cell when the program starts.
inline constexpr GridCell kStartCell{3, 3};

}  // namespace zelvo
