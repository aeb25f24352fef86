#include "cubeart.h"

#include <array>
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

// Rounds halves up, so that parallel grid lines get the same rounding.
constexpr Point mid(Point u, Point v) { return {(u.x + v.x + 1) / 2, (u.y + v.y + 1) / 2}; }

void drawCube(Raster& raster, const Outline& o) {
    struct Segment {
        Point from, to;
    };
    const Point ap = mid(o.a, o.p), cq = mid(o.c, o.q), ac = mid(o.a, o.c), pq = mid(o.p, o.q);
    const Point al = mid(o.a, o.l), pr = mid(o.p, o.r), lr = mid(o.l, o.r);
    const Point qs = mid(o.q, o.s), rs = mid(o.r, o.s);
    const std::array<Segment, 15> segments{{
        // Upper face: outline, then the lines between its stickers.
        {o.a, o.p}, {o.p, o.q}, {o.c, o.q}, {o.a, o.c}, {ac, pq}, {ap, cq},
        // Front face (A-P is drawn above).
        {o.a, o.l}, {o.l, o.r}, {o.p, o.r}, {al, pr}, {ap, lr},
        // Right face (P-Q and P-R are drawn above).
        {o.q, o.s}, {o.r, o.s}, {pq, rs}, {pr, qs},
    }};
    for (const Segment& seg : segments) drawLine(raster, seg.from, seg.to, kBlack);

    // Dots on the middle of each of the nine edges and on the near corner.
    for (Point dot : {ap, pq, pr, ac, cq, qs, rs, lr, al, o.p}) drawDot(raster, dot);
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

std::uint8_t Raster::at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

void Raster::set(int x, int y, std::uint8_t index) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x)] = index;
}

void drawLine(Raster& raster, Point a, Point b, std::uint8_t index) {
    const int dx = std::abs(b.x - a.x);
    const int dy = std::abs(b.y - a.y);
    const int sx = b.x >= a.x ? 1 : -1;
    const int sy = b.y >= a.y ? 1 : -1;
    // err is proportional to the signed distance from the ideal line:
    // (steps taken along x) * dy - (steps taken along y) * dx.
    long err = 0;
    int x = a.x;
    int y = a.y;
    raster.set(x, y, index);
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
        raster.set(x, y, index);
    }
}

void drawDot(Raster& raster, Point centre) {
    // Ring: the border of the 5 x 5 square, edge-connected like the lines;
    // every four-neighbour of the yellow centre is black.
    for (int d = -2; d <= 2; ++d) {
        raster.set(centre.x + d, centre.y - 2, kBlack);
        raster.set(centre.x + d, centre.y + 2, kBlack);
        raster.set(centre.x - 2, centre.y + d, kBlack);
        raster.set(centre.x + 2, centre.y + d, kBlack);
    }
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) raster.set(centre.x + dx, centre.y + dy, kYellow);
}

Raster drawCubePicture() {
    Raster raster{kWidth, kHeight,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth * kHeight), kWhite)};
    drawCube(raster, kLeftOutline);
    drawCube(raster, moved(kLeftOutline, kRightOffset));
    return raster;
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

std::vector<std::uint8_t> cubeBitmapBytes() { return encodeBmp4(drawCubePicture()); }

}  // namespace zelvo::cubegen
