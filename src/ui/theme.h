// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Light and dark palettes: where the palette's window colour is light, the
// window keeps its written colours; where it is dark, the colours that are
// not cube colours follow the palette.
#pragma once

#include <QColor>
#include <QPalette>

namespace zelvo::ui {

inline bool isDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

// The dotted focus frames: black as written, the highlight colour when dark.
inline QColor focusFrameColor(const QPalette& palette) {
    return isDarkPalette(palette) ? palette.color(QPalette::Highlight) : QColor(Qt::black);
}

}  // namespace zelvo::ui
