// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube picture: a line drawing whose 24 sticker areas are flood-filled as
// the net view paints its cells. It keeps its pixels and what each sticker
// was last filled with; the unpainted drawing is drawn again when needed.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

#include "model/net.h"
#include "ui/numbertext.h"
#include "ui/picturesource.h"

namespace zelvo::ui {

class CubePicture : public QWidget {
    Q_OBJECT
public:
    explicit CubePicture(QWidget* parent = nullptr);

    // Draws the line picture at the screen's resolution (32 bits per pixel).
    void load();
    // Back to the white, unfilled drawing.
    void restore();
    // Fills the sticker of net cell (col, row) with `color` (nothing for
    // white), then writes n on it when n != 0 and numbers are shown. The
    // same colour and number again, with no restore in between, leave the
    // picture as it is and cost nothing.
    void paintSticker(int col, int row, ColorValue color, int n, bool showNumbers);

    // In device pixels; its devicePixelRatio() is the screen's.
    const QImage& image() const { return picture_; }

signals:
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CubeLines lines_;  // where the stickers lie; its image is picture_
    QImage picture_;
    NumberTexts numbers_;
    // What each net cell's sticker was last filled with, row by row.
    struct Painted {
        bool filled = false;
        std::uint32_t rgb = 0;
        int number = 0;  // 0: none written
        bool operator==(const Painted&) const = default;
    };
    std::array<Painted, kNetRows * kNetCols> painted_{};
};

}  // namespace zelvo::ui
