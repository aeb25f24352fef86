// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each sticker of the net lies in the cube picture (assets/cube.bmp).
//
// The picture is 353 x 128 pixels and holds two line drawings of the cube:
// on the left faces 1 (upper), 3 (front) and 4 (right); on the right faces
// 5 (upper), 6 (front) and 2 (right), seen from the opposite corner. Each
// sticker is a closed white area; painting flood-fills it from its seed
// point, and a sticker number is drawn in the kNumberBox x kNumberBox box
// whose top-left corner is the seed.
#pragma once

#include <array>
#include <cstddef>

#include "model/net.h"

namespace zelvo {

inline constexpr int kPictureWidth = 353;
inline constexpr int kPictureHeight = 128;
inline constexpr int kNumberBox = 12;

struct SeedPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(SeedPoint, SeedPoint) = default;
};

// An inclusive pixel range: left..right, top..bottom.
struct PictureRect {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend constexpr bool operator==(PictureRect, PictureRect) = default;
};

// [net row 0..7][net column 0..5]; {0, 0} for the cells outside the net.
using SeedPointTable = std::array<std::array<SeedPoint, kNetCols>, kNetRows>;
using SeedAreaTable = std::array<std::array<PictureRect, kNetCols>, kNetRows>;

inline constexpr SeedPointTable SeedPoints = {{
    {{{0, 0}, {0, 0}, {45, 20}, {91, 20}, {0, 0}, {0, 0}}},
    {{{0, 0}, {0, 0}, {30, 47}, {71, 47}, {0, 0}, {0, 0}}},
    {{{282, 60}, {306, 84}, {39, 80}, {77, 80}, {108, 66}, {124, 42}}},
    {{{296, 30}, {327, 50}, {58, 105}, {105, 105}, {132, 94}, {155, 61}}},
    {{{0, 0}, {0, 0}, {222, 20}, {263, 20}, {0, 0}, {0, 0}}},
    {{{0, 0}, {0, 0}, {207, 47}, {249, 49}, {0, 0}, {0, 0}}},
    {{{0, 0}, {0, 0}, {216, 75}, {245, 75}, {0, 0}, {0, 0}}},
    {{{0, 0}, {0, 0}, {238, 97}, {277, 97}, {0, 0}, {0, 0}}},
}};

// The extent of the closed area around each seed point (the bounding box of
// its white pixels); all zero for the cells outside the net. The artwork
// keeps each side within a few pixels of these.
inline constexpr SeedAreaTable SeedAreas = {{
    {{{}, {}, {21, 75, 16, 43}, {63, 118, 16, 43}, {}, {}}},
    {{{}, {}, {5, 60, 45, 71}, {48, 100, 45, 71}, {}, {}}},
    {{{265, 304, 39, 85},
      {292, 330, 62, 112},
      {5, 69, 73, 95},
      {48, 110, 73, 95},
      {90, 129, 47, 93},
      {106, 144, 16, 67}}},
    {{{281, 319, 8, 59},
      {306, 348, 34, 81},
      {32, 95, 97, 120},
      {74, 139, 97, 120},
      {117, 155, 70, 120},
      {131, 173, 42, 89}}},
    {{{}, {}, {196, 250, 8, 35}, {238, 293, 8, 35}, {}, {}}},
    {{{}, {}, {180, 235, 37, 63}, {223, 275, 37, 63}, {}, {}}},
    {{{}, {}, {180, 244, 65, 87}, {223, 285, 65, 87}, {}, {}}},
    {{{}, {}, {207, 270, 89, 112}, {249, 314, 89, 112}, {}, {}}},
}};

// The frames the two drawings keep within.
inline constexpr PictureRect kLeftDrawing{3, 174, 11, 123};
inline constexpr PictureRect kRightDrawing{178, 349, 3, 115};

// True for the 24 net cells that have a sticker in the picture.
constexpr bool hasSeedPoint(GridCell cell) {
    if (!isInGrid(cell)) return false;
    const SeedPoint p = SeedPoints[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
    return p.x != 0 || p.y != 0;
}

}  // namespace zelvo
