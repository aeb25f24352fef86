// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Solve" menu and the keyboard moves, driven through the window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include "scriptedprompts.h"
#include "reference.h"
#include "windowfixture.h"
#include "ui/logview.h"
#include "ui/widgets.h"

class TestSolveWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solveMenuItems();
    void solveCube();
    void solveWhenSolved();
    void hintPerformsFirstMove();
    void showSolutionChangesNothing();
    void shortcutsPerformMoves_data();
    void shortcutsPerformMoves();
    void shortcutGuardMessage();
    void plainArrowsStillNavigate();

private:
    QAction* action(const char* name) const { return find<QAction>(name); }
    void clickLabel(const char* name) {
        QTest::mouseClick(w->findChild<ShiftLabel*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // A few hand moves from the start layout.
    void scrambleByHand() {
        clickLabel("lbshleft");  // 4 LT
        clickCell(2, 0);
        clickLabel("lbshup");  // 3 UP
        clickCell(3, 2);
        clickLabel("lbshrt");  // 3 RT
        clickLabel("lbshdn");  // 4 DN
    }
    // The net scrambleByHand() leaves, by the reference's own moves.
    static zelvo::Net handScrambledNet() {
        return zelvo::reference::applyMoves(zelvo::DefaultNet, *zelvo::reference::parseMoves("4 LT, 3 UP, 3 RT, 4 DN"));
    }
    // The exact distance of the net's even cells (a lower bound on its moves)
    // when at most 4.
    static std::optional<int> evenCellDistance(const zelvo::Net& net) {
        static const zelvo::reference::EvenCells cells;
        static zelvo::reference::DistanceOracle oracle(cells, 2);
        return oracle.distanceIfAtMost(net, 4);
    }
    // The reference's moves for log entries "index direction".
    static std::vector<zelvo::SolverMove> movesOf(const QStringList& entries) {
        const auto moves = zelvo::reference::parseMoves(entries.join(QStringLiteral(", ")).toStdString());
        if (!moves) qWarning("not moves: %s", qPrintable(entries.join(QStringLiteral(", "))));
        return moves.value_or(std::vector<zelvo::SolverMove>{});
    }

};

void TestSolveWindow::init() { openWindow(); }

void TestSolveWindow::cleanup() { closeWindow(); }

void TestSolveWindow::solveMenuItems() {
    const auto menus = w->menuBar()->actions();
    QCOMPARE(menus.size(), 4);  // File, Edit, Solve, Help
    QCOMPARE(menus[2]->text().remove(QLatin1Char('&')), QStringLiteral("Solve"));
    QStringList items;
    for (QAction* a : menus[2]->menu()->actions()) items << a->text().remove(QLatin1Char('&'));
    QCOMPARE(items, (QStringList{"Solve cube", "Hint", "Show solution", "Random position",
                                 QStringLiteral("Random position at distance\u2026"), "", "Coach",
                                 "Show helpful moves", "", QStringLiteral("All shortest solutions\u2026"),
                                        QStringLiteral("Statistics\u2026")}));
}

// The hand scramble takes four moves to undo, and no fewer: its even cells
// alone are four moves from the start (the reference's own search).
void TestSolveWindow::solveCube() {
    scrambleByHand();
    const zelvo::Net scrambled = w->session().net();
    QVERIFY(scrambled == handScrambledNet());
    QCOMPARE(evenCellDistance(scrambled), std::optional<int>(4));
    action("mnuSolveCube")->trigger();
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QCOMPARE(prompts->messages, QStringList{QStringLiteral("Solved in 4 moves")});
    // The solution's moves are logged after the hand moves, and they are
    // what solved it.
    const QStringList log = logEntries();
    QCOMPARE(log.size(), 8);
    QCOMPARE(log.mid(0, 4), (QStringList{"4 LT", "3 UP", "3 RT", "4 DN"}));
    QVERIFY(zelvo::reference::applyMoves(scrambled, movesOf(log.mid(4))) == zelvo::DefaultNet);
    QCOMPARE(netView()->grab().toImage().pixelColor(NetView::cellRect({2, 2}).topLeft() + QPoint(38, 38)), QColor(0, 0, 255));

    // Undo all takes the cube back through the solution and the hand moves.
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("btnundoall")), Qt::LeftButton);
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QVERIFY(logEntries().isEmpty());
}

void TestSolveWindow::solveWhenSolved() {
    action("mnuSolveCube")->trigger();
    action("mnuHint")->trigger();
    action("mnuShowSolution")->trigger();
    QCOMPARE(prompts->messages, QStringList(3, QStringLiteral("The cube is already solved")));
    QVERIFY(logEntries().isEmpty());
}

void TestSolveWindow::hintPerformsFirstMove() {
    scrambleByHand();
    const zelvo::Net scrambled = w->session().net();
    action("mnuHint")->trigger();
    QVERIFY(prompts->messages.isEmpty());
    QCOMPARE(logEntries().size(), 5);
    // The logged move is the one made, and it brings the even cells a move
    // closer to the start (four before, see solveCube).
    const std::vector<zelvo::SolverMove> hint = movesOf({logEntries().last()});
    QCOMPARE(hint.size(), std::size_t{1});
    QVERIFY(w->session().net() == zelvo::reference::applyMoves(scrambled, hint));
    QCOMPARE(evenCellDistance(w->session().net()), std::optional<int>(3));
    // The current cell went to the move's ring, as undo places moves.
    QCOMPARE(w->session().current(), (zelvo::GridCell{hint[0].index - 1, hint[0].index - 1}));
}

void TestSolveWindow::showSolutionChangesNothing() {
    scrambleByHand();
    const zelvo::Net net = w->session().net();
    action("mnuShowSolution")->trigger();
    QCOMPARE(prompts->messages.size(), 1);
    const QRegularExpression form(QStringLiteral("^([34] (?:LT|RT|UP|DN)(?:, [34] (?:LT|RT|UP|DN))*) \\(4 moves\\)$"));
    const QRegularExpressionMatch match = form.match(prompts->messages[0]);
    QVERIFY2(match.hasMatch(), qPrintable(prompts->messages[0]));
    const auto moves = zelvo::reference::parseMoves(match.captured(1).toStdString());
    QVERIFY(moves && moves->size() == 4);
    QVERIFY(zelvo::reference::applyMoves(net, *moves) == zelvo::DefaultNet);
    QVERIFY(w->session().net() == net);
    QCOMPARE(logEntries().size(), 4);
}

void TestSolveWindow::shortcutsPerformMoves_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    // The current cell starts at column 3, row 3.
    QTest::newRow("net, ctrl+left") << "GdZelvo" << int(Qt::Key_Left) << "4 LT";
    QTest::newRow("net, ctrl+right") << "GdZelvo" << int(Qt::Key_Right) << "4 RT";
    QTest::newRow("log, ctrl+up") << "gdActs" << int(Qt::Key_Up) << "4 UP";
    QTest::newRow("button, ctrl+down") << "btnundo" << int(Qt::Key_Down) << "4 DN";
    QTest::newRow("clear button, ctrl+left") << "btnclr" << int(Qt::Key_Left) << "4 LT";
}

void TestSolveWindow::shortcutsPerformMoves() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, entry);
    auto* target = w->findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(logEntries(), QStringList{entry});
    QCOMPARE(w->session().current(), (zelvo::GridCell{3, 3}));  // the keys did not navigate
}

void TestSolveWindow::shortcutGuardMessage() {
    clickCell(0, 0);
    QTest::keyClick(netView(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(netView(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(prompts->messages, (QStringList{"you must select rows 3 or 4 only", "you must select columns 3 or 4 only"}));
    QVERIFY(logEntries().isEmpty());
}

void TestSolveWindow::plainArrowsStillNavigate() {
    netView()->setFocus();
    QTest::keyClick(netView(), Qt::Key_Left);
    QCOMPARE(w->session().current(), (zelvo::GridCell{2, 3}));
    QVERIFY(logEntries().isEmpty());
}

ZELVO_WINDOW_TEST_MAIN(TestSolveWindow)

#include "tst_solve_window.moc"
