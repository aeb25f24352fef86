#include "ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace zelvo::ui {

ShiftLabel::ShiftLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The label paints its own background, so the hover colour shows.
    setAutoFillBackground(true);
}

void ShiftLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    releaseEndsDoubleClick_ = false;
    QLabel::mousePressEvent(event);
}

void ShiftLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (releaseEndsDoubleClick_) {
        // The second press already counted as the double-click.
        releaseEndsDoubleClick_ = false;
        return;
    }
    if (click) emit clicked();
}

void ShiftLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    releaseEndsDoubleClick_ = true;
    pressed_ = false;
    emit doubleClicked();
}

void ShiftLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void ShiftLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

Swatch::Swatch(int tag, const QColor& fill, QWidget* parent) : QWidget(parent), tag_(tag), fill_(fill) {}

void Swatch::setFill(const QColor& color) {
    if (color == fill_) return;
    fill_ = color;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Swatch::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(this);
}

}  // namespace zelvo::ui
