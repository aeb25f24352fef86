// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include <QAccessibleWidget>
#include <QAction>
#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/netaccessible.h"
#include "ui/sessionnotices.h"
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

// A pressable swatch as assistive technology sees it: a button whose press
// action does what a click does.
class CommandAccessible : public QAccessibleWidget {
public:
    explicit CommandAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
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
    if (className == QLatin1String("zelvo::ui::Swatch")) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->focusPolicy() != Qt::NoFocus) return new CommandAccessible(widget);
        if (auto* swatch = qobject_cast<Swatch*>(object)) return new SwatchAccessible(swatch);
    }
    return nullptr;
}

}  // namespace

namespace {

// As QLabel measures a plain text: no centring (it would round).
QSize plainTextSize(const QWidget& widget, const QString& text, Qt::Alignment alignment, unsigned extraFlags,
                    int margin) {
    const unsigned flags = (QStyle::visualAlignment(widget.layoutDirection(), alignment).toInt() &
                            ~static_cast<unsigned>(Qt::AlignVCenter | Qt::AlignHCenter)) |
                           extraFlags;
    const QMargins m = widget.contentsMargins();
    const int extra = 2 * margin;
    const QRect box = widget.fontMetrics().boundingRect(0, 0, 2000 - extra - m.left() - m.right(), 2000,
                                                        static_cast<int>(flags), text);
    return QSize(box.width() + extra + m.left() + m.right(), box.height() + extra + m.top() + m.bottom())
        .expandedTo(widget.minimumSize());
}

// Black on yellow under the mouse.
const QColor kHoverColor(255, 255, 0);
// A shift command's text lies as a label's does.
constexpr Qt::Alignment kShiftTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

QSize plainLabelSize(const QLabel& label) {
    label.ensurePolished();
    // The mnemonic underline when a buddy takes its shortcut.
    const unsigned mnemonic =
        label.buddy() && label.text().contains(QLatin1Char('&')) ? static_cast<unsigned>(Qt::TextShowMnemonic) : 0u;
    return plainTextSize(label, label.text(), label.alignment(), mnemonic, label.margin());
}

void installCommandAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(commandAccessibleFactory);
}

ShiftLabel::ShiftLabel(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setFont(tahoma(13));
    // A label's colours, and its background filled, so the hover colour shows.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    // Tab reaches it; a click acts without taking the focus, as written.
    setFocusPolicy(Qt::TabFocus);
}

bool ShiftLabel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        measured_ = QSize();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

QSize ShiftLabel::sizeHint() const {
    if (!measured_.isValid() || measuredText_ != text()) {
        ensurePolished();
        measured_ = plainTextSize(*this, text(), kShiftTextAlignment, 0, 0);
        measuredText_ = text();
    }
    return measured_.expandedTo(minimumSize());
}

QSize ShiftLabel::minimumSizeHint() const { return sizeHint(); }

void ShiftLabel::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(event)) {
        event->accept();
        if (!event->isAutoRepeat()) click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ShiftLabel::paintEvent(QPaintEvent*) {
    // Plain text as a label draws it, then the focus frame.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(QStyle::visualAlignment(layoutDirection(), kShiftTextAlignment)), palette(),
                          isEnabled(), text(), foregroundRole());
    if (hasFocus()) drawFocusFrame(this, painter);
}

void ShiftLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The second press of a double-click acts at once; its release, with
    // the button no longer down, does nothing more.
    setDown(false);
    event->accept();
    click();
    setDown(false);
}

void ShiftLabel::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    showHovered(true);
}

void ShiftLabel::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    showHovered(false);
}

void ShiftLabel::showHovered(bool hovered) {
    QFont bold = font();
    bold.setBold(hovered);
    setFont(bold);
    adjustSize();  // the bold text keeps its whole width
    // Black on yellow under any theme; otherwise the window's colours.
    const QPalette& windowPalette = window()->palette();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, hovered ? kHoverColor : windowPalette.color(QPalette::Button));
    pal.setColor(QPalette::WindowText, hovered ? QColor(Qt::black) : windowPalette.color(QPalette::WindowText));
    setPalette(pal);
}

ScramblerEdit::ScramblerEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setFrame(false);
    setMaxLength(1);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ScramblerEdit::keyPressEvent(QKeyEvent* event) {
    // Cut, copy, paste and undo arrive as control characters, which the
    // session's rule refuses like every other character but digits and
    // backspace; Tab and Shift+Tab move on to the next control, and keys
    // without a character (navigation) stay the edit's.
    const bool edits = event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
                       event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo) ||
                       event->matches(QKeySequence::Redo);
    const int key = event->key();
    const bool passes = key == Qt::Key_Backspace || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const QString text = event->text();
    if (edits || (!passes && !text.isEmpty() && !Session::scramblerKeyPasses(text.front().unicode()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool ScramblerEdit::isWindowKey(const QKeyEvent* event) const {
    const QKeySequence pressed(event->keyCombination());
    const auto actions = window()->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
}

bool ScramblerEdit::event(QEvent* event) {
    // The window's keys work in the edit too: its own text undo and word
    // moves give way. Every other key stays the edit's.
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt with a letter opens a menu; the edit takes no such key.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isWindowKey(key) || (key->modifiers() & Qt::AltModifier)) {
            event->ignore();
            return true;
        }
        event->accept();
    }
    return QLineEdit::event(event);
}

Swatch::Swatch(int face, const QColor& fill, QWidget* parent) : QWidget(parent), face_(face), fill_(fill) {}

void Swatch::follow(const SessionNotices& notices) {
    connect(&notices, &SessionNotices::colorsChanged, this, [this, &notices](const ColorChange& change) {
        if (change.kind == ColorChange::Kind::OneFace && change.face != face_) return;
        setFill(toQColor(notices.session().faceColors()[static_cast<std::size_t>(face_)]));
    });
}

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
    activate();
}

}  // namespace zelvo::ui
