// The cube picture's artwork: two line drawings of the cube, drawn from a
// table of vertex coordinates and written as a 16-colour Windows bitmap.
//
// The window flood-fills the 24 sticker areas of this picture, so the
// drawing must keep every sticker a closed white area under the
// four-neighbour rule: lines are drawn with edge-connected pixels only.
//
// To redraw assets/cube.bmp after changing the vertex table in cubeart.cpp:
//   zelvo_cubegen assets/cube.bmp   (or build the target cube_bitmap)
// tests/picture checks the committed file against this code byte for byte.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvo::cubegen {

inline constexpr int kWidth = 353;
inline constexpr int kHeight = 128;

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

    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t index);  // ignores points outside
};

// A line one pixel wide whose consecutive pixels share an edge, from `a`
// to `b` inclusive, staying as close to the ideal line as a four-connected
// path can.
void drawLine(Raster& raster, Point a, Point b, std::uint8_t index);

// A 3 x 3 yellow dot closed off by a black ring, centred on `centre`.
void drawDot(Raster& raster, Point centre);

// The complete picture: white background, both cube drawings and the dots.
Raster drawCubePicture();

// A bottom-up BITMAPINFOHEADER bitmap, 4 bits per pixel, with the standard
// 16-colour palette.
std::vector<std::uint8_t> encodeBmp4(const Raster& raster);

// encodeBmp4(drawCubePicture()): the bytes of assets/cube.bmp.
std::vector<std::uint8_t> cubeBitmapBytes();

}  // namespace zelvo::cubegen
