// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/colors.h"
#include "ui/netaccessible.h"
#include "ui/theme.h"

namespace zelvo::ui {

namespace {

bool isActivationKey(const QKeyEvent* event) {
    const int key = event->key();
    return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier
               ? key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select
               : false;
}

// A dotted frame just inside the widget, in the theme's focus colour.
void drawFocusFrame(QWidget* widget, QPainter& painter) {
    painter.save();
    painter.setPen(QPen(focusFrameColor(widget->palette()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget->rect().adjusted(1, 1, -2, -2));
    painter.restore();
}

// A shift label or a pressable swatch as assistive technology sees it: a
// button whose press action does what a click does.
class CommandAccessible : public QAccessibleWidget {
public:
    explicit CommandAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget())) return label->text();
        if (t == QAccessible::Name)
            if (auto* swatch = qobject_cast<Swatch*>(widget())) return swatchName(*swatch);
        return QAccessibleWidget::text(t);
    }

    // "Face 1 colour: yellow", with the colour names of the net's cells.
    static QString swatchName(const Swatch& swatch) {
        return QStringLiteral("%1: %2").arg(swatch.accessibleName(), colorName(toColorValue(swatch.fill())));
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == pressAction())
            QMetaObject::invokeMethod(widget(), "activate", Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }
};

// A swatch that does not act on presses (the legend): a picture whose name
// says its colour.
class SwatchAccessible : public QAccessibleWidget {
public:
    explicit SwatchAccessible(Swatch* swatch) : QAccessibleWidget(swatch, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return CommandAccessible::swatchName(*static_cast<const Swatch*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* commandAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zelvo::ui::ShiftLabel") || className == QLatin1String("zelvo::ui::Swatch")) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->focusPolicy() != Qt::NoFocus) return new CommandAccessible(widget);
        if (auto* swatch = qobject_cast<Swatch*>(object)) return new SwatchAccessible(swatch);
    }
    return nullptr;
}

}  // namespace

QSize plainLabelSize(const QLabel& label) {
    label.ensurePolished();
    // As QLabel measures a plain text: no centring (it would round), the
    // mnemonic underline when a buddy takes its shortcut.
    unsigned flags = QStyle::visualAlignment(label.layoutDirection(), label.alignment()).toInt() &
                     ~static_cast<unsigned>(Qt::AlignVCenter | Qt::AlignHCenter);
    if (label.buddy() && label.text().contains(QLatin1Char('&'))) flags |= Qt::TextShowMnemonic;
    const QMargins m = label.contentsMargins();
    const int extra = 2 * label.margin();
    const QRect text = label.fontMetrics().boundingRect(0, 0, 2000 - extra - m.left() - m.right(), 2000,
                                                        static_cast<int>(flags), label.text());
    return QSize(text.width() + extra + m.left() + m.right(), text.height() + extra + m.top() + m.bottom())
        .expandedTo(label.minimumSize());
}

void installCommandAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(commandAccessibleFactory);
}

ShiftLabel::ShiftLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The label paints its own background, so the hover colour shows.
    setAutoFillBackground(true);
    // Tab reaches it; a click acts without taking the focus, as written.
    setFocusPolicy(Qt::TabFocus);
}

// A QLabel that takes the focus sets up a text document for its text when
// it is polished, and measures the text with it: a costly start for two
// words. The text is plain and painted as a plain label paints it, so it is
// measured that way too, and the document waits for the first time the
// label takes the focus.
bool ShiftLabel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Polish:
        return QFrame::event(event);
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        measured_ = QSize();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

QSize ShiftLabel::sizeHint() const {
    if (!measured_.isValid() || measuredText_ != text()) {
        measured_ = plainLabelSize(*this);
        measuredText_ = text();
    }
    return measured_.expandedTo(minimumSize());
}

QSize ShiftLabel::minimumSizeHint() const { return sizeHint(); }

void ShiftLabel::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(event) && !event->isAutoRepeat()) {
        event->accept();
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ShiftLabel::paintEvent(QPaintEvent*) {
    // Plain text as a label without focus draws it (a focusable QLabel lays
    // its text out differently), then the focus frame.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), text(), foregroundRole());
    if (hasFocus()) drawFocusFrame(this, painter);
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

void Swatch::setPressable(bool pressable) { setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus); }

void Swatch::keyPressEvent(QKeyEvent* event) {
    if (focusPolicy() != Qt::NoFocus && isActivationKey(event) && !event->isAutoRepeat()) {
        event->accept();
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Swatch::setFill(const QColor& color) {
    if (color == fill_) return;
    fill_ = color;
    update();
    if (QAccessible::isActive()) {  // the name says the colour
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // On the face colour itself: a frame that shows on any fill.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void Swatch::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(this);
}

}  // namespace zelvo::ui
