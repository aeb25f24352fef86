// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small controls of the window: the shift commands, the scrambler edit and
// the colour swatches.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace zelvo::ui {

class SessionNotices;

// The size QLabel gives `label` for a plain text that does not wrap, never
// below its minimum size: what adjustSize() makes of it, with one measuring
// of the text where QLabel's own size hints take three.
QSize plainLabelSize(const QLabel& label);

// A shift command, shown as a label shows its text: a click, a
// double-click (a second click), Space or Enter runs it once each. Under
// the mouse its text turns bold, black on yellow. It takes the keyboard
// focus by Tab only, and shows a focus frame; to assistive technology it
// is a button.
class ShiftLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShiftLabel(const QString& text, QWidget* parent = nullptr);

    // The size a plain label gives its text, never below the minimum size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showHovered(bool hovered);

    // The last size measured, and for which text; a change of font, style
    // or margins clears it.
    mutable QSize measured_;
    mutable QString measuredText_;
};

// The scrambler's one-character edit: only the keys the session's rule
// lets through (digits, backspace) reach it, and the window's keys keep
// working while it has the focus.
class ScramblerEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ScramblerEdit(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True for a key that one of the window's actions carries.
    bool isWindowKey(const QKeyEvent* event) const;
};

// A filled rectangle with a one-pixel black outline, showing face colour
// `face` (1..6). It starts with its own fill; once it follows the session
// it shows the face's colour whenever that one or the whole table changes.
// A swatch that acts on presses (setPressable) takes the keyboard focus,
// shows a focus frame, and Space or Enter acts as a press; to assistive
// technology it is then a button. Its property "tag" is the written tag.
class Swatch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int tag READ tag WRITE setTag)
public:
    Swatch(int face, const QColor& fill, QWidget* parent = nullptr);
    void setPressable(bool pressable);
    // `notices` must outlive the swatch or go first.
    void follow(const SessionNotices& notices);

    int face() const { return face_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    QColor fill() const { return fill_; }
    void setFill(const QColor& color);

public slots:
    // What a press does.
    void activate() { emit pressed(face_); }

signals:
    void pressed(int face);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int face_;
    int tag_ = 0;
    QColor fill_;
};

// Installs the accessibility of the pressable swatches (buttons with a
// press action). Call once, after the application exists.
void installCommandAccessibility();

}  // namespace zelvo::ui
