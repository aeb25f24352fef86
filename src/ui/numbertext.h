// Sticker numbers, laid out once per font: painting draws the prepared text.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <array>
#include <optional>

namespace zelvo::ui {

class NumberTexts {
public:
    // Each text is laid out at its first use, not at start-up.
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
            painter.drawStaticText(pos, texts_[static_cast<std::size_t>(n)]);
        else
            painter.drawText(box(pos, n), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
    }

private:
    const QFontMetrics& metrics() const {
        if (!metrics_) metrics_.emplace(font_);
        return *metrics_;
    }

    // Lays out the text of n at its first use; false for numbers no sticker
    // carries.
    bool prepared(int n) const {
        if (n < 0 || static_cast<std::size_t>(n) >= texts_.size()) return false;
        const auto i = static_cast<std::size_t>(n);
        if (widths_[i] < 0) {
            texts_[i].setText(QString::number(n));
            texts_[i].setTextFormat(Qt::PlainText);
            texts_[i].prepare(QTransform(), font_);
            widths_[i] = metrics().horizontalAdvance(texts_[i].text());
        }
        return true;
    }

    QFont font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable std::array<QStaticText, 5> texts_;  // 0..4, the numbers a sticker carries
    mutable std::array<int, 5> widths_{-1, -1, -1, -1, -1};  // -1: not laid out yet
};

}  // namespace zelvo::ui
