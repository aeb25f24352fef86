// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's events through timer and attempt together, on a scripted clock:
// what each challenge records and when.
#include <QtTest>

#include <vector>

#include "session/practicerecord.h"

using namespace zelvo;

// Plays scripts of timed game events into a PracticeRecord and compares the attempts it hands out,
// in the order it hands them out. The clock is a variable that the script sets, so times are exact
// and nothing waits. Each event first moves the clock and then calls the matching method; finished
// or dropped challenges come back through a callback as text.
class TestPracticeRecord : public QObject {
    Q_OBJECT

private slots:
    void recordsEachChallengeOnce_data();
    void recordsEachChallengeOnce();
};

// Steps "<ms> <event> [n]": challenge n, game (any other new game), move,
// solved n (after n moves), help, show, hide, pause, resume, close. The
// records: "distance aided|unaided solved|unsolved over ms".
void TestPracticeRecord::recordsEachChallengeOnce_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("records");
    // The clock starts at the first move, not at the challenge: 3100 - 2000 = 1100 ms. The 5 moves
    // are 2 over the distance of 3.
    QTest::newRow("unaided solve timed from the first move")
        << QStringList{"0 hide", "0 challenge 3", "2000 move", "2500 move", "2600 move", "2600 move", "2600 move",
                       "3100 solved 5"}
        << QStringList{"3 unaided solved 2 1100"};
    QTest::newRow("a hint makes it aided")
        << QStringList{"0 hide", "0 challenge 2", "100 help", "200 move", "300 move", "300 solved 2"}
        << QStringList{"2 aided solved 0 100"};
    // The pause from 1000 to 9000 is left out: 9600 - 1000 - 8000 = 600 ms.
    QTest::newRow("a dialog does not count")
        << QStringList{"0 hide", "0 challenge 1", "1000 move", "1000 pause", "9000 resume", "9500 move",
                       "9600 move", "9600 solved 3"}
        << QStringList{"1 unaided solved 2 600"};
    // The only move is also the solving one, so the time is 0. Neither the second solve nor the
    // close adds a record.
    QTest::newRow("a retry after undo all counts once")
        << QStringList{"0 hide", "0 challenge 1", "100 move", "100 solved 1", "200 move", "300 move",
                       "300 solved 3", "400 close"}
        << QStringList{"1 unaided solved 0 0"};
    // The dropped challenge is recorded first, as unsolved with 0 ms, although 400 ms had passed
    // since its move. The new one is timed afresh: 800 - 600 = 200.
    QTest::newRow("a new challenge before solving")
        << QStringList{"0 hide", "0 challenge 4", "100 move", "500 challenge 1", "600 move", "800 solved 1"}
        << QStringList{"4 unaided unsolved 0 0", "1 unaided solved 0 200"};
    QTest::newRow("a scramble in the middle")
        << QStringList{"0 hide", "0 challenge 6", "100 move", "200 game", "300 move", "400 solved 1"}
        << QStringList{"6 unaided unsolved 0 0"};
    QTest::newRow("the coach shown during the game")
        << QStringList{"0 hide", "0 challenge 2", "100 move", "150 show", "200 move", "200 solved 2"}
        << QStringList{"2 aided solved 0 100"};
    // The first close records the open challenge as unsolved; the second finds none and must add
    // nothing.
    QTest::newRow("closing the program during a challenge")
        << QStringList{"0 show", "0 challenge 9", "100 move", "200 close", "300 close"}
        << QStringList{"9 aided unsolved 0 0"};
}

void TestPracticeRecord::recordsEachChallengeOnce() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, records);
    qint64 now = 0;
    QStringList got;
    // Both lambdas hold references, so now and got are declared before practice and outlive it.
    PracticeRecord practice([&now] { return now; }, [&got](const Attempt& a) {
        got << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(a.distance)
                   .arg(a.aided ? "aided" : "unaided")
                   .arg(a.solved ? "solved" : "unsolved")
                   .arg(a.movesOverShortest)
                   .arg(a.ms);
    });
    for (const QString& step : steps) {
        const QStringList p = step.split(' ');
        // The clock must be set before the event is passed on, or the event would be timed at the
        // step before it.
        now = p[0].toLongLong();
        const QString& e = p[1];
        if (e == "challenge") practice.gameBegan(p[2].toInt());
        else if (e == "game") practice.gameBegan(std::nullopt);
        else if (e == "move") practice.moved();
        else if (e == "solved") practice.solved(p[2].toInt());
        else if (e == "help") practice.helpUsed();
        else if (e == "show") practice.coachShown(true);
        else if (e == "hide") practice.coachShown(false);
        else if (e == "pause") practice.pause();
        else if (e == "resume") practice.resume();
        else if (e == "close") practice.close();
        else QFAIL(qPrintable("unknown step " + step));
    }
    QCOMPARE(got, records);
}

QTEST_GUILESS_MAIN(TestPracticeRecord)
#include "tst_practicerecord.moc"
