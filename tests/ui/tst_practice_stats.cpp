// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice tools in the window: "All shortest solutions...",
// "Statistics...", the timer line in the coach panel with the solved line's
// time, and the statistics a series of challenges records.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <random>

#include "solver/solver.h"
#include "ui/allsolutionsdialog.h"
#include "ui/announcer.h"
#include "ui/coachpanel.h"
#include "ui/practice.h"
#include "ui/statisticsdialog.h"
#include "ui/timerline.h"
#include "ui/translations.h"
#include "windowfixture.h"

using namespace zelvo;

class TestPracticeStats : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { closeWindow(); }

    void allSolutionsChangesNothing();
    void alreadySolved();
    void timerLineAndSolvedLine();
    void timerStartAndStopAreHeard();
    void seriesOfChallenges();
    void statisticsDialogShowsTheFile();
    void clearingStatisticsAsksThroughThePrompts();

private:
    ui::Practice* practice() const { return w->findChild<ui::Practice*>(); }
    // Performs a shortest solution of the net on screen through the shift
    // commands, as a player would.
    void solveByHand();
    void challenge(int distance);
    const DistanceRecord& record(int distance, bool aided) {
        return practice()->store().statistics().record(distance, aided);
    }
    void setCoach(bool shown);

    QStringList dialogTexts_;
    int dialogRows_ = 0;
};

void TestPracticeStats::initTestCase() {
    // The texts as the program shows them: English takes its plurals from
    // the program's translation.
    ui::installTranslations(*QCoreApplication::instance());
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(ui::StatisticsStore::defaultPath());
}

void TestPracticeStats::init() {
    openWindow();
    QFile::remove(ui::StatisticsStore::defaultPath());
    practice()->store().clear();
    std::mt19937 engine(4242u);
    std::vector<bool> bits(400000);
    for (auto&& b : bits) b = (engine() >> 31) != 0;
    random->script(bits);
    dialogTexts_.clear();
    practice()->setDialogShower([this](QDialog& dialog) {
        if (auto* all = qobject_cast<ui::AllSolutionsDialog*>(&dialog)) {
            dialogTexts_ << all->summary();
            dialogRows_ = dialog.findChild<QListWidget*>("lstSolutions")->count();
        }
        if (auto* stats = qobject_cast<ui::StatisticsDialog*>(&dialog)) {
            dialogRows_ = stats->table()->rowCount();
            for (int r = 0; r < stats->table()->rowCount(); ++r) dialogTexts_ << stats->table()->item(r, 0)->text();
        }
    });
}

void TestPracticeStats::setCoach(bool shown) {
    QAction* coach = find<QAction>("mnuCoach");
    if (coach->isChecked() != shown) coach->trigger();
    QCOMPARE(coach->isChecked(), shown);
}

void TestPracticeStats::challenge(int distance) {
    prompts->numberAnswers << distance;
    trigger("mnuRandomDistance");
    QVERIFY(prompts->errors.isEmpty());
    QCOMPARE(w->session().game().shortest().value_or(-1), distance);
}

void TestPracticeStats::solveByHand() {
    const auto solution = solveNet(w->session().net());
    QVERIFY(solution.has_value());
    for (const SolverMove& m : *solution) {
        w->session().placeEntry(ParsedEntry{m.index - 1, m.direction});
        w->session().shift(m.direction);
    }
    QVERIFY(w->session().net() == DefaultNet);
}

void TestPracticeStats::allSolutionsChangesNothing() {
    clickCell(2, 2);
    click("lbshleft");
    clickCell(3, 3);
    click("lbshup");
    const Net before = w->session().net();
    const QStringList log = logEntries();
    trigger("mnuAllSolutions");
    QCOMPARE(dialogTexts_.size(), 1);
    QVERIFY2(dialogTexts_.first().endsWith(" shortest solutions of 2 moves") ||
                 dialogTexts_.first() == "1 shortest solution of 2 moves",
             qPrintable(dialogTexts_.first()));
    QVERIFY(dialogRows_ >= 1);
    QVERIFY(w->session().net() == before);
    QCOMPARE(logEntries(), log);
}

void TestPracticeStats::alreadySolved() {
    trigger("mnuAllSolutions");
    QCOMPARE(dialogTexts_, QStringList{"The cube is already solved"});
    QCOMPARE(dialogRows_, 0);
}

void TestPracticeStats::timerLineAndSolvedLine() {
    setCoach(true);
    auto* line = w->findChild<ui::TimerLine*>();
    QVERIFY(line);
    QVERIFY(!line->isVisible());  // a game at the start layout has no timer
    challenge(4);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QString("Time: 0:00.0"));
    QVERIFY(!line->ticking());
    solveByHand();
    QVERIFY(!line->ticking());
    const QStringList lines = w->findChild<ui::CoachPanel*>()->lines();
    const QRegularExpression solved("^Solved in 4 moves \\(shortest 4\\) in \\d+:\\d\\d\\.\\d$");
    QVERIFY2(lines.filter(solved).size() == 1, qPrintable(lines.join(" | ")));
    // The line sits inside the panel, under its lines, and counts in the
    // height they need.
    auto* panel = w->findChild<ui::CoachPanel*>();
    QVERIFY(panel->rect().contains(line->geometry()));
    QTRY_COMPARE(line->geometry().bottom() + 1 + 4, panel->neededHeight());
    trigger("mnuResetcube");
    QVERIFY(!line->isVisible());
}

// The timer's start and stop are said once each, after the command's own
// summary and the coach's sentence; nothing while the coach is hidden.
void TestPracticeStats::timerStartAndStopAreHeard() {
    QSignalSpy heard(find<ui::Announcer>("announcer"), &ui::Announcer::announced);
    const auto next = [&] {
        if (heard.isEmpty() && !heard.wait(5000)) return QString();
        return heard.takeFirst().front().toString();
    };
    setCoach(true);
    challenge(3);
    QVERIFY(!next().contains("Timer"));
    trigger("mnuHint");
    QString said = next();
    QVERIFY2(said.startsWith("Hint") && said.endsWith(" Distance 2, closer. Timer started."), qPrintable(said));
    trigger("mnuHint");
    said = next();
    QVERIFY2(!said.contains("Timer"), qPrintable(said));
    trigger("mnuSolveCube");
    said = next();
    QVERIFY2(QRegularExpression("^Solve cube: .* Solved in 3 moves, shortest 3\\. Timer stopped at \\d+:\\d\\d\\.\\d\\.$")
                 .match(said)
                 .hasMatch(),
             qPrintable(said));
    trigger("mnuUndo");
    said = next();
    QVERIFY2(!said.contains("Timer"), qPrintable(said));

    setCoach(false);
    challenge(3);
    next();
    trigger("mnuHint");
    said = next();
    QVERIFY2(said.startsWith("Hint") && !said.contains("Timer"), qPrintable(said));
}

// The series: unaided (coach hidden, nothing used), aided (a hint),
// a retry after "Undo all" (counts once), a new challenge before solving
// (unsolved), a scramble in the middle (unsolved).
void TestPracticeStats::seriesOfChallenges() {
    setCoach(false);
    challenge(3);
    solveByHand();
    QCOMPARE(record(3, false).attempts, 1);
    QCOMPARE(record(3, false).solves, 1);
    QCOMPARE(record(3, false).bestOver, 0);

    // Undo all goes back to the challenge's net; solving again counts nothing.
    trigger("mnuUndoAll");
    QVERIFY(w->session().net() != DefaultNet);
    solveByHand();
    QCOMPARE(record(3, false).attempts, 1);
    QCOMPARE(record(3, false).solves, 1);

    challenge(3);
    trigger("mnuHint");
    solveByHand();
    QCOMPARE(record(3, true).attempts, 1);
    QCOMPARE(record(3, true).solves, 1);
    QCOMPARE(record(3, false).attempts, 1);

    challenge(5);
    challenge(2);
    QCOMPARE(record(5, false).attempts, 1);
    QCOMPARE(record(5, false).solves, 0);

    w->session().placeEntry(ParsedEntry{2, MoveDirection::Left});
    w->session().shift(MoveDirection::Left);
    find<QLineEdit>("edtrandom")->setText("2");  // a scramble of two groups
    QCOMPARE(record(2, false).attempts, 1);
    QCOMPARE(record(2, false).solves, 0);

    // The coach shown during a challenge's moves makes it aided.
    challenge(1);
    setCoach(true);
    solveByHand();
    QCOMPARE(record(1, true).solves, 1);
    QCOMPARE(record(1, false).attempts, 0);
}

void TestPracticeStats::statisticsDialogShowsTheFile() {
    setCoach(false);
    challenge(6);
    solveByHand();
    challenge(2);
    trigger("mnuResetcube");
    trigger("mnuStatistics");
    QCOMPARE(dialogTexts_, (QStringList{"2", "6"}));
    QFile file(ui::StatisticsStore::defaultPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("6 unaided 1 1 0 0 "), text.constData());
    QVERIFY2(text.contains("2 unaided 1 0 0 0 0 0"), text.constData());
}

// "Clear" in the statistics dialog asks the window's question box: "No"
// keeps every record, "Yes" empties the file.
void TestPracticeStats::clearingStatisticsAsksThroughThePrompts() {
    challenge(3);
    trigger("mnuResetcube");
    QVERIFY(!practice()->store().statistics().empty());
    practice()->setDialogShower([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnClearStatistics"), Qt::LeftButton);
    });
    prompts->questionAnswers = {false};
    trigger("mnuStatistics");
    QCOMPARE(prompts->questions, QStringList{"Clear all statistics?"});
    QVERIFY(!practice()->store().statistics().empty());
    prompts->questionAnswers = {true};
    trigger("mnuStatistics");
    QCOMPARE(prompts->questions.size(), 2);
    QVERIFY(practice()->store().statistics().empty());
}

QTEST_MAIN(TestPracticeStats)
#include "tst_practice_stats.moc"
