// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cubepicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "picture/floodfill.h"
#include "picture/seedpoints.h"
#include "ui/afterframe.h"
#include "ui/fonts.h"

namespace zelvo::ui {

namespace {
constexpr QRgb kBorder = 0x000000;
const QColor kNumberColor(0x30, 0x30, 0x30);
}  // namespace

namespace {

QFont numberFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(9);  // 7 points at 96 dpi
    font.setBold(true);
    // Crisp digits in the one colour, as on the rest of the line drawing.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Whether every pixel of `area` (in device pixels) has colour `rgb`.
bool isOneColor(const QImage& image, const QRect& area, QRgb rgb) {
    if (!image.rect().contains(area)) return false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if ((line[x] & 0xFFFFFF) != (rgb & 0xFFFFFF)) return false;
    }
    return true;
}

// The face the numbers' glyphs come from: the window's font in bold, which
// the log's header has loaded by the picture's first paint (it measures its
// titles in bold).
QFont numberFace() { return tahoma(11, true); }

}  // namespace

CubePicture::CubePicture(QWidget* parent) : QWidget(parent), numbers_(numberFont(), numberFace()) {
    setMouseTracking(true);
}

void CubePicture::load() { load(devicePixelRatioF()); }

void CubePicture::load(qreal ratio) {
    lines_ = cubeLineImage(ratio);
    picture_ = std::move(lines_.image);
    painted_ = {};
    pending_ = {};
    setFixedSize(kPictureWidth, kPictureHeight);
    update();
}

void CubePicture::restore() {
    // Drawing the lines again costs less than a copy kept for the rare restore.
    picture_ = cubeLineImage(lines_.ratio()).image;
    painted_ = {};
    pending_ = {};
    update();
}

void CubePicture::followColors(const ColorChange& change) {
    if (change.kind == ColorChange::Kind::Loaded) restore();
}

void CubePicture::paintSticker(GridCell cell, ColorValue color, int n, bool showNumbers) {
    const std::uint32_t rgb = rgbFromColorValue(color);
    if (rgb == 0xFFFFFF || picture_.isNull()) return;
    if (!isInGrid(cell)) return;
    const Painted now{true, rgb, showNumbers ? n : 0};
    const auto i = static_cast<std::size_t>(cell.row * kNetCols + cell.col);
    if (painted_[i] == now) return;
    painted_[i] = now;
    // Filled when the picture is next drawn (or read), in the frame after
    // the net's: the net's frame does not wait for it, and a sticker asked
    // for twice is filled once.
    pending_[i] = true;
    updateAfterFrame(this);
}

void CubePicture::fillPending() const {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!pending_[i]) continue;
        pending_[i] = false;
        const GridCell cell{static_cast<int>(i) % kNetCols, static_cast<int>(i) / kNetCols};
        const Painted& p = painted_[i];
        const QPoint seed = lines_.seedPixel(cell);
        auto* pixels = reinterpret_cast<std::uint32_t*>(picture_.bits());
        floodFillBorder(pixels, picture_.width(), picture_.height(), picture_.bytesPerLine() / 4, seed.x(), seed.y(),
                        p.rgb, kBorder);
        if (p.number != 0) {
            QPainter painter(&picture_);
            const QRectF box = lines_.numberBox(cell);
            painter.setClipRect(box);
            // The number's ground, where the fill left it another colour: a
            // sticker once black is a line to the fill, which then stops at
            // its seed.
            if (!isOneColor(picture_, QRect(seed, QSize(lines_.numberBoxPixels, lines_.numberBoxPixels)), p.rgb))
                painter.fillRect(numbers_.box(box.topLeft(), p.number), QColor::fromRgb(p.rgb));
            painter.setPen(kNumberColor);
            numbers_.draw(painter, box.topLeft(), p.number);
        }
    }
}

void CubePicture::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    fillPending();
    // The colour of the bottom-left pixel, read now, is not drawn. The
    // picture goes to the screen a band of rows at a time, each with that
    // colour cleared, so no second copy of the whole picture is made.
    const int width = picture_.width();
    const int height = picture_.height();
    const qreal ratio = picture_.devicePixelRatio();
    const QRgb transparent = picture_.pixel(0, height - 1) & 0xFFFFFF;
    const QRect dirty = event->rect();
    const int first = std::max(0, static_cast<int>(std::floor(dirty.top() * ratio)) - 1);
    const int end = std::min(height, static_cast<int>(std::ceil((dirty.bottom() + 1) * ratio)) + 1);
    constexpr int kBandRows = 16;
    QImage band(width, kBandRows, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(this);
    for (int top = first; top < end; top += kBandRows) {
        const int rows = std::min(kBandRows, end - top);
        for (int y = 0; y < rows; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(picture_.constScanLine(top + y));
            auto* dst = reinterpret_cast<QRgb*>(band.scanLine(y));
            for (int x = 0; x < width; ++x) dst[x] = (src[x] & 0xFFFFFF) == transparent ? 0u : src[x] | 0xFF000000u;
        }
        painter.drawImage(QRectF(0, top / ratio, width / ratio, rows / ratio), band, QRectF(0, 0, width, rows));
    }
}

void CubePicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(pos.x(), pos.y());
}

}  // namespace zelvo::ui
