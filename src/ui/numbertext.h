// Sticker numbers, laid out once per font: painting draws the prepared text.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <array>

namespace zelvo::ui {

class NumberTexts {
public:
    explicit NumberTexts(const QFont& font) : font_(font), metrics_(font) {
        for (std::size_t n = 0; n < texts_.size(); ++n) {
            texts_[n].setText(QString::number(n));
            texts_[n].setTextFormat(Qt::PlainText);
            texts_[n].prepare(QTransform(), font_);
        }
    }

    const QFont& font() const { return font_; }

    // The box the text of n covers, top-left at `pos`.
    QRectF box(QPointF pos, int n) const {
        return {pos, QSizeF(metrics_.horizontalAdvance(QString::number(n)), metrics_.height())};
    }

    // Draws n with its top-left corner at `pos` in the painter's pen.
    void draw(QPainter& painter, QPointF pos, int n) const {
        painter.setFont(font_);
        if (n >= 0 && static_cast<std::size_t>(n) < texts_.size())
            painter.drawStaticText(pos, texts_[static_cast<std::size_t>(n)]);
        else
            painter.drawText(box(pos, n), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
    }

private:
    QFont font_;
    QFontMetrics metrics_;
    std::array<QStaticText, 5> texts_;  // 0..4, the numbers a sticker carries
};

}  // namespace zelvo::ui
