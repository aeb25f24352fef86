#include "ui/cubepicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "picture/floodfill.h"
#include "picture/seedpoints.h"

namespace {
constexpr QRgb kBorder = 0x000000;
const QColor kNumberColor(0x30, 0x30, 0x30);
}  // namespace

CubePicture::CubePicture(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, false);
    numberFont_.setFamily(QStringLiteral("Tahoma"));
    numberFont_.setPixelSize(9);  // 7 points at 96 dpi
    numberFont_.setBold(true);
    // Crisp digits in the one colour, as on the rest of the line drawing.
    numberFont_.setStyleStrategy(QFont::NoAntialias);
}

bool CubePicture::load(const QString& path) {
    QImage loaded(path);
    if (loaded.isNull()) return false;
    pictureCopy_ = loaded.convertToFormat(QImage::Format_RGB32);
    picture_ = pictureCopy_;
    setFixedSize(picture_.size());
    update();
    return true;
}

void CubePicture::restore() {
    picture_ = pictureCopy_;
    update();
}

void CubePicture::paintSticker(int col, int row, zelvo::ColorValue color, int n, bool showNumbers) {
    const std::uint32_t rgb = zelvo::rgbFromColorValue(color);
    if (rgb == 0xFFFFFF || picture_.isNull()) return;
    const auto seed = zelvo::SeedPoints[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    auto* pixels = reinterpret_cast<std::uint32_t*>(picture_.bits());
    zelvo::floodFillBorder(pixels, picture_.width(), picture_.height(), picture_.bytesPerLine() / 4, seed.x, seed.y,
                           rgb, kBorder);
    if (showNumbers && n != 0) {
        QPainter painter(&picture_);
        const QRect box(seed.x, seed.y, zelvo::kNumberBox, zelvo::kNumberBox);
        painter.setClipRect(box);
        painter.setFont(numberFont_);
        const QString text = QString::number(n);
        const QFontMetrics metrics(numberFont_);
        const QRect textRect(box.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height()));
        painter.fillRect(textRect, QColor::fromRgb(rgb));
        painter.setPen(kNumberColor);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    }
    update();
}

void CubePicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    // The colour of the bottom-left pixel, read now, is not drawn.
    const QRgb transparent = picture_.pixel(0, picture_.height() - 1) & 0xFFFFFF;
    if (shown_.size() != picture_.size()) shown_ = QImage(picture_.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture_.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = 0; x < picture_.width(); ++x) dst[x] = (src[x] & 0xFFFFFF) == transparent ? 0u : src[x] | 0xFF000000u;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

void CubePicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(pos.x(), pos.y());
}
