// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timerline.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QTimer>

#include "session/gametimer.h"

namespace zelvo::ui {
namespace {

// Shows a game timer as a line of painted text and pauses that timer while its window is blocked.
// refresh() is the centre: it starts or stops the 100 ms tick according to the timer's state, and
// each tick calls it again. The text it stores serves painting and the accessible name alike.
// ModalPause works on the timer alone and never touches the line.
constexpr int kTickMs = 100;

class TimerLineAccessible : public QAccessibleWidget {
public:
    explicit TimerLineAccessible(TimerLine* line) : QAccessibleWidget(line, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // Asks the widget each time, so the name is the current text although no change was
        // announced.
        if (t == QAccessible::Name) return static_cast<TimerLine*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks its factories by class name; a null answer leaves other objects to the remaining ones.
QAccessibleInterface* timerLineFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zelvo::ui::TimerLine") && object && object->isWidgetType()) {
        return new TimerLineAccessible(static_cast<TimerLine*>(object));
    }
    return nullptr;
}

}  // namespace

QString timerLineText(qint64 ms) {
    return TimerLine::tr("Time: %1").arg(QString::fromStdString(formatGameTime(ms)));
}

TimerLine::TimerLine(const GameTimer* timer, QWidget* parent) : QWidget(parent), timer_(timer) {
    installTimerLineAccessibility();
    setObjectName(QStringLiteral("lblTime"));
    tick_ = new QTimer(this);
    tick_->setInterval(kTickMs);
    connect(tick_, &QTimer::timeout, this, &TimerLine::refresh);
    refresh();
}

void TimerLine::setTimer(const GameTimer* timer) {
    timer_ = timer;
    refresh();
}

void TimerLine::refresh() {
    // Started and not finished: it ticks again after a dialog closes.
    const bool running = timer_ && timer_->started() && !timer_->finished();
    if (running && !tick_->isActive()) tick_->start();
    // A paused game still counts as running here; only a missing, unstarted or finished timer ends
    // the ticking.
    if (!running) tick_->stop();
    const QString text = timerLineText(timer_ ? timer_->elapsedMs() : 0);
    // A tick that leaves the text the same costs no repaint.
    if (text == text_) return;
    text_ = text;
    update();  // repaint only: no accessibility event
}

bool TimerLine::ticking() const { return tick_->isActive(); }

QSize TimerLine::sizeHint() const {
    const QFontMetrics m = fontMetrics();
    // Measures 99 minutes 59.9 seconds (5,999,900 ms), so the line keeps its width as the time
    // grows.
    return {m.horizontalAdvance(timerLineText(99 * 60000 + 59900)) + 2, m.height()};
}

void TimerLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
}

ModalPause::ModalPause(QWidget* window, GameTimer& timer) : QObject(window), timer_(timer) {
    window->installEventFilter(this);
}

bool ModalPause::eventFilter(QObject* watched, QEvent* event) {
    // The flag pairs each pause with one resume: a repeated block does not pause twice, and an
    // unblock without a block before it resumes nothing.
    if (event->type() == QEvent::WindowBlocked && !blocked_) {
        blocked_ = true;
        timer_.pause();
    } else if (event->type() == QEvent::WindowUnblocked && blocked_) {
        blocked_ = false;
        timer_.resume();
    }
    return QObject::eventFilter(watched, event);
}

void installTimerLineAccessibility() {
    // The static's initialiser runs once, so further calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(timerLineFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace zelvo::ui
