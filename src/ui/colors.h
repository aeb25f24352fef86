// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values (0x00BBGGRR, red in the low byte) and Qt colours.
#pragma once

#include <QColor>

#include "model/net.h"
#include "picture/floodfill.h"

namespace zelvo::ui {

// The grid lines and face 6's swatches before any colour is chosen.
inline const QColor kSilver(0xC0, 0xC0, 0xC0);

// Bits above 24 are dropped.
inline QColor toQColor(ColorValue value) { return QColor::fromRgb(rgbFromColorValue(value)); }

// What face k's swatches (k = 1..6) show until a colour is chosen, reset or
// loaded: the face's start colour, but silver for face 6, grey in the net.
inline QColor swatchStartFill(int face) {
    return face == 6 ? kSilver : toQColor(DefaultFaceColors[static_cast<std::size_t>(face)]);
}

inline ColorValue toColorValue(const QColor& color) {
    return static_cast<ColorValue>(color.red()) | static_cast<ColorValue>(color.green()) << 8 |
           static_cast<ColorValue>(color.blue()) << 16;
}

}  // namespace zelvo::ui
