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
    // The texts are laid out at their first use, not at start-up.
    explicit NumberTexts(const QFont& font) : font_(font) {}

    const QFont& font() const { return font_; }

    // The box the text of n covers, top-left at `pos`.
    QRectF box(QPointF pos, int n) const {
        prepare();
        const int width = n >= 0 && static_cast<std::size_t>(n) < widths_.size()
                              ? widths_[static_cast<std::size_t>(n)]
                              : metrics_->horizontalAdvance(QString::number(n));
        return {pos, QSizeF(width, metrics_->height())};
    }

    // Draws n with its top-left corner at `pos` in the painter's pen.
    void draw(QPainter& painter, QPointF pos, int n) const {
        prepare();
        painter.setFont(font_);
        if (n >= 0 && static_cast<std::size_t>(n) < texts_.size())
            painter.drawStaticText(pos, texts_[static_cast<std::size_t>(n)]);
        else
            painter.drawText(box(pos, n), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
    }

private:
    void prepare() const {
        if (metrics_) return;
        metrics_.emplace(font_);
        for (std::size_t n = 0; n < texts_.size(); ++n) {
            texts_[n].setText(QString::number(n));
            texts_[n].setTextFormat(Qt::PlainText);
            texts_[n].prepare(QTransform(), font_);
            widths_[n] = metrics_->horizontalAdvance(texts_[n].text());
        }
    }

    QFont font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable std::array<QStaticText, 5> texts_;  // 0..4, the numbers a sticker carries
    mutable std::array<int, 5> widths_{};
};

}  // namespace zelvo::ui
