// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube picture's line drawing as a QImage at the screen's device pixel
// ratio, so that on a high-DPI screen the picture is drawn at the device's
// resolution (even lines, crisp numbers) instead of blown up pixel by pixel.
//
// Use: CubeLines lines = cubeLineImage(widget->devicePixelRatioF());
// keep lines.image as the unfilled copy; fill a sticker with
// zelvo::floodFillBorder at lines.seedPixel(cell) (device pixels); write
// its number with a QPainter on the image, clipped to lines.numberBox(cell)
// (logical pixels: the painter scales the font by the image's ratio).
// Drawn at logical (0, 0), the image covers the widget's 353 x 128 logical
// pixels, and mouse positions stay logical.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>

#include "model/net.h"

struct CubeLines {
    // Format_RGB32, only black, white and yellow; devicePixelRatio() is the
    // ratio drawn at (the one asked for, limited to 1..4).
    QImage image;
    // The side of every sticker's number box in device pixels.
    int numberBoxPixels = 0;
    // The ratio drawn at; the places below hold also once the image has
    // been moved out.
    qreal drawnRatio = 1;

    qreal ratio() const { return drawnRatio; }
    // The pixel of image at which a fill of net cell `cell` starts;
    // (0, 0) for cells outside the net.
    QPoint seedPixel(zelvo::GridCell cell) const;
    // Where net cell `cell`'s number goes, in the image's logical
    // coordinates: top-left at the seed pixel, inside the sticker. An empty
    // rectangle for cells outside the net.
    QRectF numberBox(zelvo::GridCell cell) const;
};

// The line drawing for a screen of device pixel ratio `ratio`; at ratio 1
// the image of assets/cube.bmp.
CubeLines cubeLineImage(qreal ratio);
