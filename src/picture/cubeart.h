// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube picture's artwork: two line drawings of the cube, drawn from a
// table of vertex coordinates, at the screen's device pixel ratio or written
// as a 16-colour Windows bitmap (assets/cube.bmp, ratio 1).
//
// The window flood-fills the 24 sticker areas of this picture, so the
// drawing must keep every sticker a closed white area under the
// four-neighbour rule: lines are drawn with edge-connected pixels only.
//
// At a device pixel ratio r the vertices are scaled by r, lines are
// lineWidthAt(r) pixels wide (about r) and the dots grow with them, so the
// window can show the picture at the screen's own resolution instead of
// blowing up the 353 x 128 bitmap pixel by pixel. seedPointAt(r, ...) gives
// the matching seed points.
//
// To redraw assets/cube.bmp after changing the vertex table in cubeart.cpp:
//   zelvo_cubegen assets/cube.bmp   (or build the target cube_bitmap)
// tests/picture checks the committed file against this code byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/seedpoints.h"

namespace zelvo::cubegen {

inline constexpr int kWidth = kPictureWidth;
inline constexpr int kHeight = kPictureHeight;

// The device pixel ratios the picture is drawn at; others are brought into
// this range by pictureRatio().
inline constexpr double kMinRatio = 1.0;
inline constexpr double kMaxRatio = 4.0;

// Palette indices of the standard 16-colour palette that the picture uses.
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kYellow = 11;
inline constexpr std::uint8_t kWhite = 15;

struct Point {
    int x = 0;
    int y = 0;
};

// One palette index per pixel, row by row from the top.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const {  // precondition: inside
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    void set(int x, int y, std::uint8_t index);  // ignores points outside
};

// A line whose consecutive pixels share an edge, from `a` to `b` inclusive,
// staying as close to the ideal line as a four-connected path can; each of
// its pixels is widened to a width x width square reaching right and down.
// Precondition: width >= 1.
void drawLine(Raster& raster, Point a, Point b, std::uint8_t index, int width = 1);

// A 3 x 3 yellow dot closed off by a black ring, centred on `centre`.
void drawDot(Raster& raster, Point centre);

// `ratio` limited to kMinRatio..kMaxRatio (a NaN counts as 1). Every
// function below that takes a ratio uses pictureRatio(ratio).
double pictureRatio(double ratio);

// The picture's size in device pixels at `ratio`: 353 * ratio and
// 128 * ratio, rounded.
int widthAt(double ratio);
int heightAt(double ratio);

// Width of the lines in device pixels: ratio rounded, at least 1.
int lineWidthAt(double ratio);

// The seed point of net cell `cell` in device pixels: the seed of
// SeedPoints scaled by ratio and rounded. It lies inside that sticker's
// closed area of drawCubePicture(ratio). {0, 0} for cells outside the net.
SeedPoint seedPointAt(double ratio, GridCell cell);

// The complete picture: white background, both cube drawings and the dots,
// widthAt(ratio) x heightAt(ratio) pixels of black, white and yellow.
// drawCubePicture(1) is the picture of assets/cube.bmp.
Raster drawCubePicture(double ratio = 1.0);

// A bottom-up BITMAPINFOHEADER bitmap, 4 bits per pixel, with the standard
// 16-colour palette.
std::vector<std::uint8_t> encodeBmp4(const Raster& raster);

// The picture at one device pixel ratio, for a window on a high-DPI screen.
struct ScaledPicture {
    double ratio = 1.0;  // the ratio it is drawn at: pictureRatio(ratio asked for)
    Raster raster;       // drawCubePicture(ratio)
    // The side of the sticker-number box in device pixels: the largest
    // square, at most kNumberBox * ratio rounded, that lies inside its
    // sticker for all 24 stickers when its top-left corner is the sticker's
    // seedPointAt(ratio, ...). kNumberBox at ratio 1; a pixel or two less
    // than kNumberBox * ratio above it, as the sloping line below sticker
    // (row 6, col 3) touches that box at ratio 1 (about 11 * ratio: room for
    // a number in a font scaled by ratio).
    int numberBox = kNumberBox;
};

ScaledPicture drawScaledPicture(double ratio);

// encodeBmp4(drawCubePicture(1)): the bytes of assets/cube.bmp.
std::vector<std::uint8_t> cubeBitmapBytes();

}  // namespace zelvo::cubegen
