// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/cubeart.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace zelvo::cubegen {

namespace {

// The left drawing's seven visible corners, in parallel projection: the
// front edge of the upper face runs along x (A to P), depth climbs to the
// upper right (A to C), height falls to the lower right (A to L).
//
//          C ----------- Q
//         /      1      / \            1: upper face (net rows 0-1)
//        A ----------- P   S           3: front face (net rows 2-3, cols 2-3)
//         \      3      \ /  4         4: right face (net rows 2-3, cols 4-5)
//          L ----------- R
//
// Coordinates are pixels of the picture at ratio 1.
struct Outline {
    Point a, p, c, q, l, r, s;
};

constexpr Point kA{3, 72};
constexpr Point kAlongX{84, 0};
constexpr Point kDepth{33, -57};
constexpr Point kDown{53, 49};

constexpr Point plus(Point u, Point v) { return {u.x + v.x, u.y + v.y}; }

constexpr Outline kLeftOutline{
    kA,
    plus(kA, kAlongX),
    plus(kA, kDepth),
    plus(plus(kA, kAlongX), kDepth),
    plus(kA, kDown),
    plus(plus(kA, kAlongX), kDown),
    plus(plus(plus(kA, kAlongX), kDepth), kDown),
};

// The right drawing shows the cube from the opposite corner (faces 5, 6 and
// 2 in place of 1, 3 and 4); its outline is the left one moved by this.
constexpr Point kRightOffset{175, -8};

constexpr Outline moved(const Outline& o, Point d) {
    return {plus(o.a, d), plus(o.p, d), plus(o.c, d), plus(o.q, d),
            plus(o.l, d), plus(o.r, d), plus(o.s, d)};
}

// A point of the ratio-1 drawing in half pixels, so that midpoints stay
// whole numbers: the centre of pixel x is 2x + 1.
struct HalfPoint {
    int x = 0;
    int y = 0;
};

// v >= 0 to the nearest whole number, halves up, as std::lround does for
// such v, but inline: the picture is drawn at start-up, and a call into the
// maths library there brings in pages of it the rest of the program does
// not need.
constexpr int roundHalfUp(double v) {
    const int whole = static_cast<int>(v);
    return v - whole >= 0.5 ? whole + 1 : whole;
}

constexpr HalfPoint centreOf(Point u) { return {2 * u.x + 1, 2 * u.y + 1}; }
constexpr HalfPoint midway(Point u, Point v) { return {u.x + v.x + 1, u.y + v.y + 1}; }

// Where things go at one device pixel ratio.
class Scale {
public:
    explicit Scale(double ratio)
        : ratio_(pictureRatio(ratio)),
          line_(lineWidthAt(ratio_)),
          // A 5-pixel dot scaled, with the line's parity so that it sits
          // centred on the line: the same margin of yellow on both sides.
          dot_(line_ + 2 * roundHalfUp((5.0 * ratio_ - line_) / 2.0)) {}

    int line() const { return line_; }
    int dot() const { return dot_; }

    // The top-left pixel of a size x size square centred on `h` scaled.
    // Halves round up, so that parallel grid lines get the same rounding
    // (at ratio 1 with size 1: the pixel whose centre is h, or the one to
    // the lower right of a point between pixels).
    Point corner(HalfPoint h, int size) const { return {cornerOf(h.x, size), cornerOf(h.y, size)}; }

private:
    int cornerOf(int half, int size) const {
        return static_cast<int>(std::floor((static_cast<double>(half) * ratio_ - size + 1) / 2.0));
    }

    double ratio_;
    int line_;
    int dot_;
};

// A size x size square whose border, `ring` pixels wide, is black and whose
// inside is yellow; every four-neighbour of a yellow pixel is yellow or black.
void drawRingedDot(Raster& raster, Point corner, int size, int ring) {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const bool inside = dx >= ring && dy >= ring && dx < size - ring && dy < size - ring;
            raster.set(corner.x + dx, corner.y + dy, inside ? kYellow : kBlack);
        }
    }
}

void drawCube(Raster& raster, const Outline& o, const Scale& scale) {
    struct Segment {
        HalfPoint from, to;
    };
    const HalfPoint a = centreOf(o.a), p = centreOf(o.p), c = centreOf(o.c), q = centreOf(o.q);
    const HalfPoint l = centreOf(o.l), r = centreOf(o.r), s = centreOf(o.s);
    const HalfPoint ap = midway(o.a, o.p), cq = midway(o.c, o.q), ac = midway(o.a, o.c), pq = midway(o.p, o.q);
    const HalfPoint al = midway(o.a, o.l), pr = midway(o.p, o.r), lr = midway(o.l, o.r);
    const HalfPoint qs = midway(o.q, o.s), rs = midway(o.r, o.s);
    const std::array<Segment, 15> segments{{
        // Upper face: outline, then the lines between its stickers.
        {a, p}, {p, q}, {c, q}, {a, c}, {ac, pq}, {ap, cq},
        // Front face (A-P is drawn above).
        {a, l}, {l, r}, {p, r}, {al, pr}, {ap, lr},
        // Right face (P-Q and P-R are drawn above).
        {q, s}, {r, s}, {pq, rs}, {pr, qs},
    }};
    const int line = scale.line();
    for (const Segment& seg : segments)
        drawLine(raster, scale.corner(seg.from, line), scale.corner(seg.to, line), kBlack, line);

    // Dots on the middle of each of the nine edges and on the near corner.
    for (HalfPoint dot : {ap, pq, pr, ac, cq, qs, rs, lr, al, p})
        drawRingedDot(raster, scale.corner(dot, scale.dot()), scale.dot(), line);
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFFu);
    put16(out, v >> 16);
}

// The standard 16-colour palette as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

void Raster::set(int x, int y, std::uint8_t index) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x)] = index;
}

void drawLine(Raster& raster, Point a, Point b, std::uint8_t index, int width) {
    const auto stamp = [&](int px, int py) {
        for (int dy = 0; dy < width; ++dy)
            for (int dx = 0; dx < width; ++dx) raster.set(px + dx, py + dy, index);
    };
    const int dx = std::abs(b.x - a.x);
    const int dy = std::abs(b.y - a.y);
    const int sx = b.x >= a.x ? 1 : -1;
    const int sy = b.y >= a.y ? 1 : -1;
    // err is proportional to the signed distance from the ideal line:
    // (steps taken along x) * dy - (steps taken along y) * dx.
    long err = 0;
    int x = a.x;
    int y = a.y;
    stamp(x, y);
    while (x != b.x || y != b.y) {
        const long errX = err + dy;
        const long errY = err - dx;
        if (y == b.y || (x != b.x && std::labs(errX) <= std::labs(errY))) {
            x += sx;
            err = errX;
        } else {
            y += sy;
            err = errY;
        }
        stamp(x, y);
    }
}

void drawDot(Raster& raster, Point centre) { drawRingedDot(raster, {centre.x - 2, centre.y - 2}, 5, 1); }

double pictureRatio(double ratio) {
    if (std::isnan(ratio)) return kMinRatio;
    return ratio < kMinRatio ? kMinRatio : ratio > kMaxRatio ? kMaxRatio : ratio;
}

namespace {
int scaled(double ratio, int length) {
    return roundHalfUp(pictureRatio(ratio) * static_cast<double>(length));
}
}  // namespace

int widthAt(double ratio) { return scaled(ratio, kWidth); }

int heightAt(double ratio) { return scaled(ratio, kHeight); }

int lineWidthAt(double ratio) { return scaled(ratio, 1); }


SeedPoint seedPointAt(double ratio, GridCell cell) {
    if (!hasSeedPoint(cell)) return {};
    const SeedPoint seed = SeedPoints[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
    return {scaled(ratio, seed.x), scaled(ratio, seed.y)};
}

Raster drawCubePicture(double ratio) {
    const Scale scale(ratio);
    const int width = widthAt(ratio);
    const int height = heightAt(ratio);
    Raster raster{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhite)};
    drawCube(raster, kLeftOutline, scale);
    drawCube(raster, moved(kLeftOutline, kRightOffset), scale);
    return raster;
}

ScaledPicture drawScaledPicture(double ratio) {
    ScaledPicture picture{pictureRatio(ratio), drawCubePicture(ratio), scaled(ratio, kNumberBox)};
    const Raster& raster = picture.raster;
    // A square of white pixels that holds the seed lies in the seed's area.
    const auto fits = [&raster](SeedPoint seed, int side) {
        if (seed.x + side > raster.width || seed.y + side > raster.height) return false;
        for (int y = seed.y; y < seed.y + side; ++y)
            for (int x = seed.x; x < seed.x + side; ++x)
                if (raster.at(x, y) != kWhite) return false;
        return true;
    };
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            if (!hasSeedPoint({col, row})) continue;
            const SeedPoint seed = seedPointAt(ratio, {col, row});
            while (picture.numberBox > 0 && !fits(seed, picture.numberBox)) --picture.numberBox;
        }
    }
    return picture;
}

std::vector<std::uint8_t> encodeBmp4(const Raster& raster) {
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(raster.width) * 4u + 31u) / 32u) * 4u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(raster.height);
    const std::uint32_t headerBytes = 14u + 40u + 4u * static_cast<std::uint32_t>(kPalette.size());

    std::vector<std::uint8_t> out;
    out.reserve(headerBytes + imageBytes);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + imageBytes);
    put32(out, 0);  // two reserved words
    put32(out, headerBytes);
    // BITMAPINFOHEADER
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(raster.width));
    put32(out, static_cast<std::uint32_t>(raster.height));  // positive: bottom-up rows
    put16(out, 1);                                          // planes
    put16(out, 4);                                          // bits per pixel
    put32(out, 0);                                          // BI_RGB, no compression
    put32(out, imageBytes);
    put32(out, 3780);  // 96 pixels per inch, in pixels per metre
    put32(out, 3780);
    put32(out, static_cast<std::uint32_t>(kPalette.size()));  // colours used
    put32(out, 0);                                            // all colours important
    // Palette: blue, green, red, reserved.
    for (std::uint32_t rgb : kPalette) {
        out.push_back(static_cast<std::uint8_t>(rgb & 0xFFu));
        out.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFFu));
        out.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFFu));
        out.push_back(0);
    }
    // Pixel rows, bottom row first; two pixels a byte, the left one in the
    // high nibble; each row padded with zeros to a multiple of four bytes.
    for (int y = raster.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < raster.width; x += 2) {
            const unsigned hi = raster.at(x, y) & 0x0Fu;
            const unsigned lo = x + 1 < raster.width ? raster.at(x + 1, y) & 0x0Fu : 0u;
            out.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
        }
        while (out.size() - rowStart < rowBytes) out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> cubeBitmapBytes() { return encodeBmp4(drawCubePicture(1.0)); }

}  // namespace zelvo::cubegen
