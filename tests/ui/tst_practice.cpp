// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Random position" and "Random position at distance..." through the Solve
// menu: a challenge whose set-up moves stay out of the log, the current cell
// where it was, the net as far from the start as asked (by the tests' own
// search, not the solver), and "Undo all" back at the challenge's net.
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
    // The challenge after a game in progress whose current cell was column 2, row 2.
    void checkChallenge(int setupMoves);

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

void TestPractice::checkChallenge(int setupMoves) {
    QVERIFY(logEntries().isEmpty());
    QCOMPARE(w->session().current().row, 2);
    QCOMPARE(w->session().current().col, 2);
    QVERIFY(w->session().game().inChallenge());
    QCOMPARE(int(w->session().game().challengeSetup().size()), setupMoves);
    const zelvo::Net challenge = w->session().net();
    QVERIFY(challenge != zelvo::DefaultNet);
    trigger("mnuUndoAll");
    QVERIFY(prompts->errors.isEmpty());
    QVERIFY(w->session().net() == challenge);
    // A move and "Undo all" come back to it too.
    click("lbshleft");
    QVERIFY(w->session().net() != challenge);
    trigger("mnuUndoAll");
    QVERIFY(w->session().net() == challenge);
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
    checkChallenge(distance);
}

void TestPractice::randomPosition() {
    clickCell(2, 2);
    click("lbshleft");
    trigger("mnuRandomPosition");
    QVERIFY(prompts->errors.isEmpty());
    // A shortest way there: the net is exactly as far as its set-up moves.
    const int distance = distanceOf(w->session().net(), kFarthest);
    QVERIFY(distance >= 1 && distance <= kFarthest);
    checkChallenge(distance);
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
