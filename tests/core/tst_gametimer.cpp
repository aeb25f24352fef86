// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's stopwatch on a scripted clock, and its time format.
#include <QtTest>

#include <cstdint>

#include "session/gametimer.h"

using zelvo::GameTimer;

// Drives a GameTimer through scripted games and checks the time it shows. The clock is a variable
// that each step sets, so the scripted games need no waiting and their expected times are exact.
// Qt Test runs a test slot once for each row of its partner ending in _data, and QFETCH reads that
// row's columns by name. One further test runs the timer on its default clock in real time, and a
// table checks the text form of a time.
class TestGameTimer : public QObject {
    Q_OBJECT

private slots:
    void followsTheGame_data();
    void followsTheGame();
    void formatsMinutesSecondsTenths_data();
    void formatsMinutesSecondsTenths();
    void runsOnTheSteadyClockByDefault();
};

// Each step: "<ms> <event>" where the event is new, move, solved, pause,
// resume, or "=<ms>" (the time shown then) or "ticking"/"still" (whether it
// runs).
void TestGameTimer::followsTheGame_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("waits for the first move") << QStringList{"0 new", "5000 =0", "5000 still", "7000 move",
                                                               "7000 ticking", "9500 =2500"};
    // 4200 - 100 = 4100. The move at 61000 must not set a solved game's clock running again.
    QTest::newRow("stops at the solve") << QStringList{"0 new", "100 move", "4200 solved", "4200 still",
                                                        "60000 =4100", "61000 move", "62000 =4100"};
    // 1000 ms before the pause and 1000 after the resume make 2000; the 30 seconds between them do
    // not count.
    QTest::newRow("pauses under a dialog") << QStringList{"0 new",     "0 move",   "1000 pause", "1000 still",
                                                           "31000 =1000", "31000 resume", "31000 ticking",
                                                           "32000 =2000"};
    // Pauses nest: the resume at 3000 closes one of two, so the time stays at 1000 until the
    // resume at 9000. Then 1000 + 500 = 1500.
    QTest::newRow("nested dialogs") << QStringList{"0 new",       "0 move",      "1000 pause", "2000 pause",
                                                    "3000 resume", "9000 =1000", "9000 resume", "9500 =1500"};
    // The resume closes the pause but must not restart a solved game.
    QTest::newRow("solved while a dialog is open") << QStringList{"0 new",      "0 move",     "1000 pause",
                                                                   "5000 solved", "6000 resume", "9000 =1000"};
    // The move arms the timer, but time counts from the resume: 4700 - 4000 = 700.
    QTest::newRow("first move under a dialog") << QStringList{"0 new",     "1000 pause",  "2000 move",
                                                               "4000 =0",   "4000 resume", "4700 =700"};
    QTest::newRow("a dialog before any move") << QStringList{"0 new", "1000 pause", "2000 resume", "3000 =0",
                                                              "3000 still", "3000 move", "3300 =300"};
    // A new game clears the time both from a running timer and from a solved one, and each waits
    // for its own first move.
    QTest::newRow("restarts with each game") << QStringList{"0 new",     "0 move",      "4000 =4000", "4000 new",
                                                             "4000 =0",   "4000 still",  "6000 move",  "6100 =100",
                                                             "6100 solved", "7000 new",  "7000 move",  "7200 =200"};
    // A resume with no pause open must leave nothing behind, or the later pause would fail to stop
    // the time at 500.
    QTest::newRow("a stray resume") << QStringList{"0 new", "0 resume", "0 move", "500 =500", "500 pause",
                                                    "900 =500"};
}

void TestGameTimer::followsTheGame() {
    QFETCH(QStringList, steps);
    std::int64_t now = 0;
    // The lambda captures now by reference, so the timer sees every later assignment to it.
    // Declaring now first keeps it alive for as long as the timer.
    GameTimer timer([&now] { return now; });
    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        QCOMPARE(parts.size(), 2);
        // The clock is set before the event runs, so the event happens at its own step's time.
        now = parts[0].toLongLong();
        const QString event = parts[1];
        if (event == "new") timer.newGame();
        else if (event == "move") timer.move();
        else if (event == "solved") timer.solved();
        else if (event == "pause") timer.pause();
        else if (event == "resume") timer.resume();
        else if (event == "ticking") QVERIFY2(timer.ticking(), qPrintable(step));
        else if (event == "still") QVERIFY2(!timer.ticking(), qPrintable(step));
        else if (event.startsWith('=')) QCOMPARE(timer.elapsedMs(), event.mid(1).toLongLong());
        else QFAIL(qPrintable("unknown step " + step));
    }
}

void TestGameTimer::formatsMinutesSecondsTenths_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64{0} << "0:00.0";
    // Tenths are cut, not rounded; otherwise 59999 below would show as a full minute.
    QTest::newRow("tenths cut off") << qint64{99} << "0:00.0";
    QTest::newRow("one tenth") << qint64{100} << "0:00.1";
    QTest::newRow("seconds") << qint64{5370} << "0:05.3";
    QTest::newRow("just under a minute") << qint64{59999} << "0:59.9";
    QTest::newRow("a minute") << qint64{60000} << "1:00.0";
    QTest::newRow("minutes") << qint64{65300} << "1:05.3";
    // Minutes run on past 59, with no hours field: 4500900 ms is 75 minutes and 900 ms.
    QTest::newRow("over an hour") << qint64{75 * 60000 + 900} << "75:00.9";
    QTest::newRow("negative") << qint64{-5} << "0:00.0";
}

void TestGameTimer::formatsMinutesSecondsTenths() {
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zelvo::formatGameTime(ms)), text);
}

void TestGameTimer::runsOnTheSteadyClockByDefault() {
    GameTimer timer;
    timer.newGame();
    timer.move();
    // This polls until the condition holds or a timeout passes. Only a lower bound is checked, so
    // a slow machine does no harm.
    QTRY_VERIFY(timer.elapsedMs() >= 50);
    timer.solved();
    const std::int64_t stopped = timer.elapsedMs();
    // The steady clock moves on; the stopped time does not.
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY(clock.elapsed() >= 30);
    QCOMPARE(timer.elapsedMs(), stopped);
}

QTEST_GUILESS_MAIN(TestGameTimer)
#include "tst_gametimer.moc"
