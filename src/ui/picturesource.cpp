// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picturesource.h"

#include <cstdint>

#include "picture/cubeart.h"
#include "picture/seedpoints.h"

namespace cubegen = zelvo::cubegen;

CubeLines cubeLineImage(qreal ratio) {
    const cubegen::ScaledPicture picture = cubegen::drawScaledPicture(ratio);
    const cubegen::Raster& raster = picture.raster;
    QRgb colors[16];
    for (QRgb& c : colors) c = 0xFFFFFFFFu;
    colors[cubegen::kBlack] = 0xFF000000u;
    colors[cubegen::kYellow] = 0xFFFFFF00u;
    QImage image(raster.width, raster.height, QImage::Format_RGB32);
    const std::uint8_t* indices = raster.pixels.data();
    for (int y = 0; y < raster.height; ++y, indices += raster.width) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < raster.width; ++x) line[x] = colors[indices[x] & 0x0Fu];
    }
    image.setDevicePixelRatio(picture.ratio);
    return {image, picture.numberBox, picture.ratio};
}

QPoint CubeLines::seedPixel(zelvo::GridCell cell) const {
    const zelvo::SeedPoint seed = cubegen::seedPointAt(ratio(), cell);
    return {seed.x, seed.y};
}

QRectF CubeLines::numberBox(zelvo::GridCell cell) const {
    if (!zelvo::hasSeedPoint(cell)) return {};
    const qreal r = ratio();
    return {QPointF(seedPixel(cell)) / r, QSizeF(numberBoxPixels, numberBoxPixels) / r};
}
