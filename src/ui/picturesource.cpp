// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picturesource.h"

#include <cstdint>
#include <cstring>

#include "picture/cubeart.h"
#include "picture/seedpoints.h"

namespace cubegen = zelvo::cubegen;

// Turns the drawing's colour indices into 32-bit pixels. The ratio stored is the one the picture
// was drawn at, which can differ from the one asked for.
CubeLines cubeLineImage(qreal ratio) {
    const cubegen::ScaledPicture picture = cubegen::drawScaledPicture(ratio);
    const cubegen::Raster& raster = picture.raster;
    QRgb colors[16];
    // Indices without a colour of their own show as white; sixteen entries cover whatever the 0x0F
    // mask lets through.
    for (QRgb& c : colors) c = 0xFFFFFFFFu;
    colors[cubegen::kBlack] = 0xFF000000u;
    colors[cubegen::kYellow] = 0xFFFFFF00u;
    QImage image(raster.width, raster.height, QImage::Format_RGB32);
    // Most of the drawing is white ground: filled at once, then only the
    // eight-pixel runs that hold anything else are looked at.
    image.fill(colors[cubegen::kWhite]);
    // The product repeats the white index in all eight bytes, so byte order does not matter.
    constexpr std::uint64_t kWhiteRun = 0x0101010101010101ull * cubegen::kWhite;
    const std::uint8_t* indices = raster.pixels.data();
    for (int y = 0; y < raster.height; ++y, indices += raster.width) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        int x = 0;
        for (; x + 8 <= raster.width; x += 8) {
            std::uint64_t run;
            // Copied because the address need not be aligned for a 64-bit read.
            std::memcpy(&run, indices + x, sizeof run);
            if (run == kWhiteRun) continue;
            for (int i = x; i < x + 8; ++i) line[i] = colors[indices[i] & 0x0Fu];
        }
        // The pixels left over after the runs of eight: a width of 353 leaves one.
        for (; x < raster.width; ++x) line[x] = colors[indices[x] & 0x0Fu];
    }
    image.setDevicePixelRatio(picture.ratio);
    return {image, picture.numberBox, picture.ratio};
}

QPoint CubeLines::seedPixel(zelvo::GridCell cell) const {
    const zelvo::SeedPoint seed = cubegen::seedPointAt(ratio(), cell);
    return {seed.x, seed.y};
}

// Outside the net seedPixel gives (0, 0), hence the test first. At ratio 2, a 30-pixel box becomes
// 15 logical pixels wide.
QRectF CubeLines::numberBox(zelvo::GridCell cell) const {
    if (!zelvo::hasSeedPoint(cell)) return {};
    const qreal r = ratio();
    return {QPointF(seedPixel(cell)) / r, QSizeF(numberBoxPixels, numberBoxPixels) / r};
}
