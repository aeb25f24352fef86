// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Random position" and "Random position at distance..." through the Solve
// menu: the moves are logged like any game, the net is as far from the start
// as asked (by the tests' own search, not the solver), and "Undo all" goes
// back to the start.
#include <QApplication>
#include <QTest>
#include <random>

#include "reference.h"
#include "windowfixture.h"

namespace {
constexpr int kFarthest = 18;
}

class TestPractice : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { oracle_ = std::make_unique<zelvo::reference::DistanceOracle>(cells_, 9); }
    void init();
    void cleanup() { closeWindow(); }

    void atDistance_data();
    void atDistance();
    void randomPosition();
    void cancelDoesNothing();

private:
    // The net's distance when it is at most `limit` (the reference search
    // proves it needs no fewer), else -1.
    int distanceOf(const zelvo::Net& net, int limit) { return oracle_->distanceIfAtMost(net, limit).value_or(-1); }
    void checkLoggedAndUndoable(int entries);

    zelvo::reference::EvenCells cells_;
    std::unique_ptr<zelvo::reference::DistanceOracle> oracle_;
};

void TestPractice::init() {
    openWindow();
    // Fair bits from a fixed seed.
    std::mt19937 engine(20261215u + static_cast<unsigned>(QTest::currentDataTag() ? qHash(QByteArray(QTest::currentDataTag())) : 0));
    std::vector<bool> bits(200000);
    for (auto&& b : bits) b = (engine() >> 31) != 0;
    random->script(bits);
}

void TestPractice::checkLoggedAndUndoable(int entries) {
    QCOMPARE(logEntries().size(), entries);
    for (const QString& entry : logEntries())
        QVERIFY2(QStringList({"3 LT", "3 RT", "4 LT", "4 RT", "3 UP", "3 DN", "4 UP", "4 DN"}).contains(entry),
                 qPrintable(entry));
    trigger("mnuUndoAll");
    QVERIFY(prompts->errors.isEmpty());
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QVERIFY(logEntries().isEmpty());
}

void TestPractice::atDistance_data() {
    QTest::addColumn<int>("distance");
    for (int d = 1; d <= kFarthest; ++d) QTest::addRow("%d", d) << d;
}

void TestPractice::atDistance() {
    QFETCH(int, distance);
    // A game in progress is replaced.
    clickCell(2, 2);
    click("lbshleft");
    prompts->numberAnswers << distance;
    trigger("mnuRandomDistance");
    QCOMPARE(prompts->numberQuestions.size(), 1);
    QVERIFY2(prompts->numberQuestions.first().endsWith(QStringLiteral("[1..18]")), qPrintable(prompts->numberQuestions.first()));
    QVERIFY(prompts->errors.isEmpty());
    QCOMPARE(random->reseeds, 1);
    QCOMPARE(distanceOf(w->session().net(), distance), distance);
    checkLoggedAndUndoable(distance);
}

void TestPractice::randomPosition() {
    trigger("mnuRandomPosition");
    QVERIFY(prompts->errors.isEmpty());
    const int entries = static_cast<int>(logEntries().size());
    QVERIFY(entries >= 1 && entries <= kFarthest);
    // A shortest way there: the net is exactly as far as the moves logged.
    QCOMPARE(distanceOf(w->session().net(), entries), entries);
    checkLoggedAndUndoable(entries);
}

void TestPractice::cancelDoesNothing() {
    clickCell(2, 2);
    click("lbshleft");
    const zelvo::Net before = w->session().net();
    trigger("mnuRandomDistance");  // no answer scripted: cancel
    QCOMPARE(prompts->numberQuestions.size(), 1);
    QVERIFY(w->session().net() == before);
    QCOMPARE(logEntries(), QStringList{"3 LT"});
    QCOMPARE(random->reseeds, 0);
}

ZELVO_WINDOW_TEST_MAIN(TestPractice)
#include "tst_practice.moc"
