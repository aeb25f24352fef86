// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube picture: a line drawing whose 24 sticker areas are flood-filled as
// the net view paints its cells (connect NetView::stickerPainted to
// paintSticker). It keeps its pixels and what each sticker was last filled
// with; the unpainted drawing is drawn again when needed: when numbers are
// switched on or off and when a style file brings new colours.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

#include "model/net.h"
#include "session/session.h"
#include "ui/numbertext.h"
#include "ui/picturesource.h"

namespace zelvo::ui {

class CubePicture : public QWidget {
    Q_OBJECT
public:
    explicit CubePicture(QWidget* parent = nullptr);

    // Draws the line picture at the screen's resolution (32 bits per pixel),
    // or at device pixel ratio `ratio`.
    void load();
    void load(qreal ratio);

public slots:
    // Back to the white, unfilled drawing.
    void restore();
    // Fills the sticker of net cell `cell` with `color` (nothing for white),
    // then writes n on it when n != 0 and numbers are shown; the fill is
    // made when the picture is next drawn or read. The same colour and
    // number again, with no restore in between, leave the picture as it is
    // and cost nothing.
    void paintSticker(zelvo::GridCell cell, zelvo::ColorValue color, int n, bool showNumbers);
    // A style file's colours start from the unpainted drawing; one face's
    // new colour and the reset colours fill over what the stickers show.
    void followColors(const zelvo::ColorChange& change);

public:

    // In device pixels; its devicePixelRatio() is the screen's. Every
    // sticker asked for is filled.
    const QImage& image() const {
        fillPending();
        return picture_;
    }

signals:
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Fills the stickers asked for since the last drawing.
    void fillPending() const;

    CubeLines lines_;  // where the stickers lie; its image is picture_
    mutable QImage picture_;
    NumberTexts numbers_;
    // What each net cell's sticker was last filled with, row by row.
    struct Painted {
        bool filled = false;
        std::uint32_t rgb = 0;
        int number = 0;  // 0: none written
        bool operator==(const Painted&) const = default;
    };
    std::array<Painted, kNetRows * kNetCols> painted_{};
    // Stickers asked for and not filled yet.
    mutable std::array<bool, kNetRows * kNetCols> pending_{};
};

}  // namespace zelvo::ui
