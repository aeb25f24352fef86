// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Border-mode flood fill on a 32-bit image, as the cube picture's stickers
// are painted. Standard library only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zelvo {

// The colour bits of a 0xAARRGGBB pixel word (QImage::Format_RGB32).
inline constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

// The program's colour values are 0x00BBGGRR (red in the low byte);
// pixels are 0x..RRGGBB. Returns 0x00RRGGBB; bits above 24 are dropped.
constexpr std::uint32_t rgbFromColorValue(std::uint32_t bbggrr) {
    return ((bbggrr & 0xFFu) << 16) | (bbggrr & 0xFF00u) | ((bbggrr >> 16) & 0xFFu);
}

// Paints with 0xff000000 | fillRgb every pixel that can be reached from
// (x, y) through steps to the left, right, up or down (never diagonal) over
// pixels whose colour is not borderRgb, whatever colour they had before.
// Only the low 24 bits of pixels, fillRgb and borderRgb are compared.
//
// Does nothing when (x, y) lies outside the image or on a border pixel.
// When fillRgb equals borderRgb the area becomes part of the border.
//
// Row r of the image starts at pixels + r * strideInPixels (for a QImage:
// bytesPerLine() / 4). Uses a per-thread scratch buffer that is kept between
// calls, so repeated fills of one image size allocate nothing.
void floodFillBorder(std::uint32_t* pixels, int width, int height, std::ptrdiff_t strideInPixels,
                     int x, int y, std::uint32_t fillRgb, std::uint32_t borderRgb);

}  // namespace zelvo
