// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small controls of the window: the shift labels and the colour swatches.
#pragma once

#include <QLabel>
#include <QWidget>

namespace zelvo::ui {

// The size QLabel gives `label` for a plain text that does not wrap, never
// below its minimum size: what adjustSize() makes of it, with one measuring
// of the text where QLabel's own size hints take three.
QSize plainLabelSize(const QLabel& label);

// A label that reports clicks, double-clicks and the mouse entering and
// leaving it. A quick pair of presses arrives as one click and one
// double-click. It takes the keyboard focus, shows a focus frame, and Space
// or Enter acts as a click; to assistive technology it is a button.
class ShiftLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShiftLabel(const QString& text, QWidget* parent = nullptr);

    // The size a label that does not take the focus gives its plain text.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // What a click does.
    void activate() { emit clicked(); }

signals:
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseLeft();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    bool releaseEndsDoubleClick_ = false;
    // The last size measured, and for which text; a change of font, style
    // or margins clears it.
    mutable QSize measured_;
    mutable QString measuredText_;
};

// A filled rectangle with a one-pixel black outline; its tag names the face
// colour it stands for. A swatch that acts on presses (setPressable) takes
// the keyboard focus, shows a focus frame, and Space or Enter acts as a
// press; to assistive technology it is then a button.
class Swatch : public QWidget {
    Q_OBJECT
public:
    Swatch(int tag, const QColor& fill, QWidget* parent = nullptr);
    void setPressable(bool pressable);

    int tag() const { return tag_; }
    QColor fill() const { return fill_; }
    void setFill(const QColor& color);

public slots:
    // What a press does.
    void activate() { emit pressed(this); }

signals:
    void pressed(Swatch* swatch);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int tag_;
    QColor fill_;
};

// Installs the accessibility of the shift labels and pressable swatches
// (buttons with a press action). Call once, after the application exists.
void installCommandAccessibility();

}  // namespace zelvo::ui
