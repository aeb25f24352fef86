// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sticker numbers, looked up once per font: painting draws the prepared glyph.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <optional>

namespace zelvo::ui {

class NumberTexts {
public:
    // Each number's glyph is looked up at its first use, not at start-up.
    explicit NumberTexts(const QFont& font) : font_(font) {}

    const QFont& font() const { return font_; }

    // The box the text of n covers, top-left at `pos`.
    QRectF box(QPointF pos, int n) const {
        const int width = prepared(n) ? widths_[static_cast<std::size_t>(n)] : metrics().horizontalAdvance(QString::number(n));
        return {pos, QSizeF(width, metrics().height())};
    }

    // Draws n with its top-left corner at `pos` in the painter's pen.
    void draw(QPainter& painter, QPointF pos, int n) const {
        painter.setFont(font_);
        if (prepared(n))
            painter.drawGlyphRun(pos, glyphs_[static_cast<std::size_t>(n)]);
        else
            painter.drawText(box(pos, n), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
    }

private:
    const QFontMetrics& metrics() const {
        if (!metrics_) metrics_.emplace(font_);
        return *metrics_;
    }

    // Looks up the digit of n at its first use; false for numbers no sticker
    // carries. A single digit needs no text layout: its glyph drawn on the
    // baseline is what the laid-out text gives, pixel for pixel.
    bool prepared(int n) const {
        if (n < 0 || static_cast<std::size_t>(n) >= glyphs_.size()) return false;
        const auto i = static_cast<std::size_t>(n);
        if (widths_[i] < 0) {
            if (!raw_.isValid()) raw_ = QRawFont::fromFont(font_);
            const QChar digit(u'0' + n);
            QGlyphRun& run = glyphs_[i];
            run.setRawFont(raw_);
            run.setGlyphIndexes(raw_.glyphIndexesForString(QString(digit)));
            run.setPositions({QPointF(0, raw_.ascent())});
            widths_[i] = metrics().horizontalAdvance(digit);
        }
        return true;
    }

    QFont font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable QRawFont raw_;
    mutable std::array<QGlyphRun, 5> glyphs_;  // 0..4, the numbers a sticker carries
    mutable std::array<int, 5> widths_{-1, -1, -1, -1, -1};  // -1: not looked up yet
};

}  // namespace zelvo::ui
