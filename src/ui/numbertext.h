// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sticker numbers, looked up once per font: painting draws the prepared glyph.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <cmath>
#include <optional>

namespace zelvo::ui {

class NumberTexts {
public:
    // The digits are looked up at the first use of one, not before.
    explicit NumberTexts(const QFont& font) : font_(font) {}

    // A monochrome font (QFont::NoAntialias) given in pixels may take its
    // glyphs from `face`: the same family and weight at another size, one
    // the window has already loaded. A loaded face at a new size is set up
    // without asking fontconfig again (a new font costs about 1.2 M
    // instructions of matching), and its glyphs, rendered one bit deep, are
    // the monochrome font's bitmaps: the same face, size, hinting and
    // advances. Without a usable face the font is used as it is.
    NumberTexts(const QFont& font, const QFont& face) : font_(font) {
        if ((font.styleStrategy() & QFont::NoAntialias) && font.pixelSize() > 0 &&
            !(face.styleStrategy() & QFont::NoAntialias))
            face_ = face;
    }

    const QFont& font() const { return font_; }

    // The box the text of n covers, top-left at `pos`.
    QRectF box(QPointF pos, int n) const {
        if (!isDigit(n)) return {pos, QSizeF(metrics().horizontalAdvance(QString::number(n)), metrics().height())};
        measure();
        return {pos, QSizeF(widths_[static_cast<std::size_t>(n)], height_)};
    }

    // Draws n with its top-left corner at `pos` in the painter's pen.
    void draw(QPainter& painter, QPointF pos, int n) const {
        if (isDigit(n) && face_ && drawMono(painter, pos, n)) return;
        painter.setFont(font_);
        if (isDigit(n) && !face_) {
            lookUpGlyphs();
            painter.drawGlyphRun(pos, glyphs_[static_cast<std::size_t>(n)]);
        } else {
            // Other numbers, and a face's digits where no mask fits: the
            // font itself lays out the text.
            painter.drawText(box(pos, n), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
        }
    }

private:
    // The numbers a sticker carries, and 0; others are laid out as text.
    bool isDigit(int n) const { return n >= 0 && static_cast<std::size_t>(n) < glyphs_.size(); }

    const QFontMetrics& metrics() const {
        if (!metrics_) metrics_.emplace(font_);
        return *metrics_;
    }

    // The digits' glyphs, looked up at the first one drawn. A single digit
    // needs no text layout: its glyph drawn on the baseline is what the
    // laid-out text gives, pixel for pixel.
    void lookUpGlyphs() const {
        if (raw_.isValid()) return;
        if (face_) {
            raw_ = QRawFont::fromFont(*face_);
            raw_.setPixelSize(font_.pixelSize());
        } else {
            raw_ = QRawFont::fromFont(font_);
        }
        for (std::size_t i = 0; i < glyphs_.size(); ++i) {
            QGlyphRun& run = glyphs_[i];
            run.setRawFont(raw_);
            run.setGlyphIndexes(raw_.glyphIndexesForString(QString(QChar(u'0' + static_cast<char16_t>(i)))));
            run.setPositions({QPointF(0, raw_.ascent())});
        }
    }

    // The digits' advances and the line height, as QFontMetrics rounds
    // them, looked up at the first box asked for. From a face they take
    // its grey glyphs, which it sets up at some cost (0.6 M instructions
    // for a face that has drawn none yet); drawing needs none of them.
    void measure() const {
        if (height_ >= 0) return;
        if (!face_) {
            for (std::size_t i = 0; i < widths_.size(); ++i)
                widths_[i] = metrics().horizontalAdvance(QChar(u'0' + static_cast<char16_t>(i)));
            height_ = metrics().height();
            return;
        }
        lookUpGlyphs();
        QList<quint32> indexes;
        for (const QGlyphRun& run : glyphs_)
            indexes += run.glyphIndexes().isEmpty() ? 0u : run.glyphIndexes().front();
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
        for (std::size_t i = 0; i < widths_.size(); ++i)
            widths_[i] = i < static_cast<std::size_t>(advances.size()) ? qRound(advances[i].x()) : 0;
        height_ = qRound(raw_.ascent() + raw_.descent());
    }

    // Draws n's glyph one bit deep, in the pen's colour, where the painter
    // maps `pos` with a plain scale; false where it cannot (a rotation, say).
    bool drawMono(QPainter& painter, QPointF pos, int n) const {
        const QTransform device = painter.deviceTransform();
        if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m11() != device.m22()) return false;
        lookUpGlyphs();
        const qreal scale = device.m11();
        const QPointF at = device.map(pos);
        const QPoint whole(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
        const QPointF fraction = at - QPointF(whole);
        const QRgb color = painter.pen().color().rgba();
        Mask& mask = masks_[static_cast<std::size_t>(n)];
        if (mask.image.isNull() || mask.scale != scale || mask.fraction != fraction || mask.color != color)
            mask = makeMask(n, scale, fraction, color);
        // The mask's pixels land on whole device pixels, one to one.
        const qreal ratio = painter.device()->devicePixelRatio();
        mask.image.setDevicePixelRatio(ratio);
        painter.save();
        painter.resetTransform();
        painter.drawImage(QPointF(whole + mask.offset) / ratio, mask.image);
        painter.restore();
        return true;
    }

    struct Mask {
        QImage image;  // the glyph in `color`, elsewhere transparent
        qreal scale = 0;
        QPointF fraction;
        QRgb color = 0;
        QPoint offset;  // of the image's top-left from the pen's device pixel
    };

    Mask makeMask(int n, qreal scale, QPointF fraction, QRgb color) const {
        const QGlyphRun& run = glyphs_[static_cast<std::size_t>(n)];
        // Room for any digit: a font size on every side of the pen. (The
        // glyph's own outline would take its grey metrics.)
        const qreal size = font_.pixelSize();
        const QPoint topLeft(static_cast<int>(std::floor(-size * scale)), static_cast<int>(std::floor(-size * scale)));
        const QPoint bottomRight(static_cast<int>(std::ceil(2 * size * scale)) + 1,
                                 static_cast<int>(std::ceil(2 * size * scale)) + 1);
        Mask mask{QImage(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y(), QImage::Format_Mono), scale,
                  fraction, color, topLeft};
        QImage& bits = mask.image;
        bits.setColorTable({0xff000000u, 0xffffffffu});
        bits.fill(0);
        bits.setDevicePixelRatio(scale);
        {
            // A one-bit surface renders the glyph as a monochrome font does.
            QPainter painter(&bits);
            painter.setPen(QColor(Qt::white));
            painter.drawGlyphRun((fraction - QPointF(topLeft)) / scale, run);
        }
        bits.setColorTable({0x00000000u, color});
        bits = bits.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return mask;
    }

    QFont font_;
    std::optional<QFont> face_;  // where a monochrome font's glyphs come from
    mutable std::optional<QFontMetrics> metrics_;
    mutable QRawFont raw_;
    mutable int height_ = -1;  // -1: not measured yet
    mutable std::array<QGlyphRun, 5> glyphs_;  // 0..4, the numbers a sticker carries
    mutable std::array<int, 5> widths_{};
    mutable std::array<Mask, 5> masks_;
};

}  // namespace zelvo::ui
