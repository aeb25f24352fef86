// The "Solve" menu and the keyboard moves, driven through the window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include "scriptedprompts.h"
#include "solver/solver.h"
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

};

void TestSolveWindow::init() { openWindow(); }

void TestSolveWindow::cleanup() { closeWindow(); }

void TestSolveWindow::solveMenuItems() {
    const auto menus = w->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[2]->text().remove(QLatin1Char('&')), QStringLiteral("Solve"));
    QStringList items;
    for (QAction* a : menus[2]->menu()->actions()) items << a->text().remove(QLatin1Char('&'));
    QCOMPARE(items, (QStringList{"Solve cube", "Hint", "Show solution", "Random position",
                                 QStringLiteral("Random position at distance\u2026")}));
}

void TestSolveWindow::solveCube() {
    scrambleByHand();
    const auto expected = zelvo::solveNet(w->session().net());
    QVERIFY(expected && !expected->empty());
    action("mnuSolveCube")->trigger();
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QCOMPARE(prompts->messages, QStringList{QStringLiteral("Solved in %1 moves").arg(expected->size())});
    // The solution's moves are logged after the hand moves, as the log writes them.
    const QStringList log = logEntries();
    QCOMPARE(log.size(), 4 + int(expected->size()));
    for (std::size_t i = 0; i < expected->size(); ++i)
        QCOMPARE(log[4 + int(i)], QString::fromStdString(zelvo::formatSolution({(*expected)[i]})));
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
    const auto before = zelvo::solveNet(w->session().net());
    QVERIFY(before);
    action("mnuHint")->trigger();
    QVERIFY(prompts->messages.isEmpty());
    QCOMPARE(logEntries().size(), 5);
    QCOMPARE(logEntries().last(), QString::fromStdString(zelvo::formatSolution({before->front()})));
    const auto after = zelvo::solveNet(w->session().net());
    QVERIFY(after);
    QCOMPARE(after->size(), before->size() - 1);
    // The current cell went to the move's ring, as undo places moves.
    QCOMPARE(w->session().current(), (zelvo::GridCell{before->front().index - 1, before->front().index - 1}));
}

void TestSolveWindow::showSolutionChangesNothing() {
    scrambleByHand();
    const zelvo::Net net = w->session().net();
    const auto solution = zelvo::solveNet(net);
    QVERIFY(solution);
    action("mnuShowSolution")->trigger();
    QCOMPARE(prompts->messages.size(), 1);
    QCOMPARE(prompts->messages[0], QStringLiteral("%1 (%2 moves)")
                                       .arg(QString::fromStdString(zelvo::formatSolution(*solution)))
                                       .arg(solution->size()));
    QVERIFY(prompts->messages[0].contains(QRegularExpression(QStringLiteral("^[34] (LT|RT|UP|DN)(, [34] (LT|RT|UP|DN))* \\("))));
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
