// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game timer on screen: "Time: m:ss.s", repainted while it ticks, and
// the watcher that stops it while a modal dialog of the program is open.
//
// A label whose text changes ten times a second would flood a screen reader
// with name changes. This line paints its text itself and tells assistive
// technology nothing while it ticks; its accessible name (a static text) is
// the time shown, read when asked.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace zelvo {
class GameTimer;
}

namespace zelvo::ui {

class TimerLine : public QWidget {
    Q_OBJECT
public:
    // `timer` must outlive the line (or be cleared with setTimer(nullptr)).
    explicit TimerLine(const GameTimer* timer, QWidget* parent = nullptr);
    void setTimer(const GameTimer* timer);

    // "Time: 1:05.3" as shown now.
    QString text() const { return text_; }
    // Reads the timer again and keeps reading it every 100 ms while it
    // runs: call after each of the game's events. Idle otherwise.
    void refresh();
    bool ticking() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GameTimer* timer_ = nullptr;
    QTimer* tick_ = nullptr;
    QString text_;
};

// "Time: m:ss.s" for `ms`.
QString timerLineText(qint64 ms);

// Pauses `timer` while `window` is blocked by a modal dialog (file, colour,
// message boxes, the program's own dialogs): Qt tells a window it is blocked
// and unblocked as application-modal dialogs open and close.
class ModalPause : public QObject {
    Q_OBJECT
public:
    // `timer` must outlive this object; it is installed on `window`.
    ModalPause(QWidget* window, GameTimer& timer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GameTimer& timer_;
    bool blocked_ = false;
};

// Hands Qt the timer line's accessible interface. Safe to call more than once.
void installTimerLineAccessibility();

}  // namespace zelvo::ui
