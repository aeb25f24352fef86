// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The timer line on a scripted clock: it follows the timer, tells a screen
// reader nothing while it ticks but gives its time when asked, and the timer
// stops while a modal dialog blocks the window.
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include "session/gametimer.h"
#include "ui/timerline.h"

using zelvo::GameTimer;
using zelvo::ui::ModalPause;
using zelvo::ui::TimerLine;

namespace {

// Accessibility events about `watched` or its children since installed.
QPointer<QWidget> g_watched;
int g_events = 0;

void countEvents(QAccessibleEvent* event) {
    QObject* object = event->object();
    for (QObject* o = object; o; o = o->parent()) {
        if (o == g_watched) {
            ++g_events;
            return;
        }
    }
}

}  // namespace

class TestTimerLine : public QObject {
    Q_OBJECT

private slots:
    void ticksWithoutAccessibilityEvents_data();
    void ticksWithoutAccessibilityEvents();
    void modalDialogsPauseTheTimer();
};

// The same two seconds of ticking once for the timer line and once for a
// plain label whose text and name follow it: the label shows that the
// events are seen (a screen reader would hear each), the line must send none.
void TestTimerLine::ticksWithoutAccessibilityEvents_data() {
    QTest::addColumn<bool>("plainLabel");
    QTest::newRow("timer line") << false;
    QTest::newRow("plain label, for comparison") << true;
}

void TestTimerLine::ticksWithoutAccessibilityEvents() {
    QFETCH(bool, plainLabel);
    qint64 now = 0;
    GameTimer timer([&now] { return now; });
    timer.newGame();
    QWidget window;
    TimerLine line(&timer, &window);
    QLabel label(&window);
    label.move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt sends accessibility events only while an assistive technology
    // listens: never on the offscreen platform. tst_timerline_a11y runs this
    // on X with the accessibility bus.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QSKIP("no accessibility events on the offscreen platform; see tst_timerline_a11y");
    }
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QCOMPARE(line.text(), QString("Time: 0:00.0"));
    QVERIFY(!line.ticking());  // idle until the game's first move
    now = 500;
    timer.move();
    line.refresh();
    QVERIFY(line.ticking());

    g_watched = &window;
    g_events = 0;
    QAccessible::installUpdateHandler(countEvents);
    for (now = 600; now <= 2500; now += 100) {
        const QString expected = QStringLiteral("Time: 0:0%1.%2").arg((now - 500) / 1000).arg((now - 500) / 100 % 10);
        QTRY_COMPARE(line.text(), expected);
        if (plainLabel) {
            label.setText(line.text());
        }
    }
    QAccessible::installUpdateHandler(nullptr);
    now = 2500;
    if (plainLabel) {
        QVERIFY2(g_events >= 20, qPrintable(QString::number(g_events)));
    } else {
        QCOMPARE(g_events, 0);
    }
    // Read on demand.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&line);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::StaticText);
    QTRY_COMPARE(a->text(QAccessible::Name), QString("Time: 0:02.0"));

    timer.solved();
    now = 9000;
    line.refresh();
    QCOMPARE(line.text(), QString("Time: 0:02.0"));
    QVERIFY(!line.ticking());
}

void TestTimerLine::modalDialogsPauseTheTimer() {
    qint64 now = 0;
    GameTimer timer([&now] { return now; });
    QWidget window;
    new ModalPause(&window, timer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    timer.newGame();
    timer.move();
    now = 1000;

    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    QTRY_VERIFY(!timer.ticking());
    now = 61000;
    dialog.reject();
    QTRY_VERIFY(timer.ticking());
    now = 62000;
    QCOMPARE(timer.elapsedMs(), qint64{2000});

    QMessageBox box(QMessageBox::Information, "Zelvo", "Solved", QMessageBox::Ok, &window);
    box.open();
    QTRY_VERIFY(!timer.ticking());
    now = 90000;
    box.accept();
    QTRY_VERIFY(timer.ticking());
    now = 90500;
    QCOMPARE(timer.elapsedMs(), qint64{2500});

    // A dialog that is not modal does not stop it.
    QDialog tool(&window);
    tool.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tool));
    QVERIFY(timer.ticking());
}

QTEST_MAIN(TestTimerLine)
#include "tst_timerline.moc"
