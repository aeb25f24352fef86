// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The net, the current cell, the ring moves and the cube commands.
#include <QtTest>

#include "coretest.h"
#include "model/error.h"
#include "model/cube.h"
#include "session/session.h"
#include "sessionaccess.h"

using namespace zelvo;
using coretest::CountingObserver;
using testnets::netFromRows;
using coretest::netText;

namespace {

// Eight rows of six cells, with 0 outside the cross. Each two by two block shares its last digit,
// and the first digit runs from 1 to 4 inside it, so all 24 codes differ. It is written out by
// hand so that DefaultNet can be checked against something other than itself.
const Net kWrittenDefault = netFromRows({
    "0 0 11 21 0 0",
    "0 0 31 41 0 0",
    "12 22 13 23 14 24",
    "32 42 33 43 34 44",
    "0 0 15 25 0 0",
    "0 0 35 45 0 0",
    "0 0 16 26 0 0",
    "0 0 36 46 0 0",
});

// Takes the column first and then the row, the order of GridCell. A cell outside the grid makes
// setCurrent raise an error, so callers pass columns 0 to 5 and rows 0 to 7.
void placeAt(Session& model, int col, int row) { model.setCurrent(GridCell{col, row}); }

// A cell of the grid is a GridCell, never a row and a column that could
// change places unseen: a call with two ints does not compile.
template <typename I>
concept CellFromInts = requires(I i, const Net& net) { zelvo::isNetCell(i, i); } ||
                       requires(I i, const Net& net) { zelvo::codeAt(net, i, i); } ||
                       requires(I i, Session& s) { s.setCurrent(i, i); };
// The calls depend on the template parameter, so one that does not fit makes its part false
// instead of stopping the build. The parts are joined by "or": a single one of the three functions
// accepting two ints is enough to fail the assert.
static_assert(!CellFromInts<int>);

}  // namespace

// The tests reach a ring move in two ways. testsession::applyRingMove turns the ring alone, with
// no log entry, while Session::shift also checks the current cell, returns a message on refusal
// and logs the move. A CountingObserver counts the announced changes where they matter.
class TestNet : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void currentCellRange_data();
    void currentCellRange();
    void ringMoveFromDefault_data();
    void ringMoveFromDefault();
    void ringOrderIsFour_data();
    void ringOrderIsFour();
    void movesOutsideRings_data();
    void movesOutsideRings();
    void shiftCommand_data();
    void shiftCommand();
    void resetCubeKeepsCellAndColours();
};

void TestNet::startState() {
    Session model;
    QCOMPARE(netText(model.net()), netText(kWrittenDefault));
    // DefaultNet is checked here in its own right because later tests use it as their yardstick
    // for an untouched or reset cube.
    QCOMPARE(netText(DefaultNet), netText(kWrittenDefault));
    // The extra parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as separating macro arguments.
    QCOMPARE(model.current(), (GridCell{3, 3}));
    const FaceColorTable colours = {0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0x000080, 0x008000, 0xA0A0A0};
    QVERIFY(model.faceColors() == colours);
    QCOMPARE(model.log().lastEntryRow(), 0);
}

// The grid has 8 rows and 6 columns, so 6 and 7 are refused as columns although 7 is accepted as a
// row. Swapped limits would show up in these cases.
void TestNet::currentCellRange_data() {
    QTest::addColumn<bool>("isRow");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("row -1") << true << -1 << false;
    QTest::newRow("row 0") << true << 0 << true;
    QTest::newRow("row 7") << true << 7 << true;
    QTest::newRow("row 8") << true << 8 << false;
    QTest::newRow("column -1") << false << -1 << false;
    QTest::newRow("column 0") << false << 0 << true;
    QTest::newRow("column 5") << false << 5 << true;
    QTest::newRow("column 6") << false << 6 << false;
    QTest::newRow("column 7") << false << 7 << false;
}

void TestNet::currentCellRange() {
    QFETCH(bool, isRow);
    QFETCH(int, value);
    QFETCH(bool, accepted);

    Session model;
    // The starting cell is valid, and neither 1 nor 4 occurs among the tested values. An accepted
    // call therefore always changes the cell, and a refused one can be seen to leave it alone.
    placeAt(model, 1, 4);
    const QString error = coretest::zelvoErrorOf([&] {
        // The other coordinate stays as it is.
        if (isRow)
            model.setCurrent({1, value});
        else
            model.setCurrent({value, 4});
    });
    if (accepted) {
        QCOMPARE(error, QString());
        QCOMPARE(model.current(), isRow ? (GridCell{1, value}) : (GridCell{value, 4}));
    } else {
        // A refused call must fail with this text and also keep the old cell, so the range check
        // has to come before anything is stored.
        QCOMPARE(error, QStringLiteral("Grid index out of range"));
        QCOMPARE(model.current(), (GridCell{1, 4}));
    }
}

// The repaints column is the number of single steps: 1 for left and up, 3 for right and down. The
// current cell only has to lie in the right row or column. Row 2, for example, is turned from
// column 0 in one case and from column 5 in the other.
void TestNet::ringMoveFromDefault_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<MoveDirection>("direction");
    QTest::addColumn<Net>("expected");
    QTest::addColumn<int>("repaints");

    QTest::newRow("row 2 left") << 0 << 2 << MoveDirection::Left << testnets::kRow2Left << 1;
    QTest::newRow("row 2 right") << 5 << 2 << MoveDirection::Right << testnets::kRow2Right << 3;
    QTest::newRow("row 3 left") << 3 << 3 << MoveDirection::Left << testnets::kRow3Left << 1;
    QTest::newRow("row 3 right") << 2 << 3 << MoveDirection::Right << testnets::kRow3Right << 3;
    QTest::newRow("column 2 up") << 2 << 0 << MoveDirection::Up << testnets::kCol2Up << 1;
    QTest::newRow("column 2 down") << 2 << 7 << MoveDirection::Down << testnets::kCol2Down << 3;
    QTest::newRow("column 3 up") << 3 << 5 << MoveDirection::Up << testnets::kCol3Up << 1;
    QTest::newRow("column 3 down") << 3 << 3 << MoveDirection::Down << testnets::kCol3Down << 3;
}

void TestNet::ringMoveFromDefault() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(MoveDirection, direction);
    QFETCH(Net, expected);
    QFETCH(int, repaints);

    Session model;
    placeAt(model, col, row);
    CountingObserver observer;
    model.addObserver(&observer);
    // The cube alone: the move takes one step for left and up, three for
    // right and down.
    Cube cube;
    // The current cell selects the ring that a step turns, so it has to be set before the first
    // step.
    cube.setCurrentRow(row);
    cube.setCurrentCol(col);
    int taken = 0;
    // The results of the steps are added up. A move to the right takes three left steps and must
    // total 3, so a step that reports doing nothing would be noticed.
    for (int i = 0; i < zelvo::ringStepsOf(direction); ++i)
        taken += zelvo::isRowMove(direction) ? cube.stepRowLeft() : cube.stepColumnUp();
    QCOMPARE(taken, repaints);
    QCOMPARE(netText(cube.net()), netText(expected));

    // Through the session, each step is announced.
    testsession::applyRingMove(model, direction);
    QCOMPARE(netText(model.net()), netText(expected));
    // One change is announced per step and not per move, so a move down gives three. The current
    // cell stays where it was.
    QCOMPARE(observer.netChanges, repaints);
    QCOMPARE(model.current(), (GridCell{col, row}));
    QCOMPARE(model.log().lastEntryRow(), 0);  // a bare ring move is not logged

}

void TestNet::ringOrderIsFour_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<MoveDirection>("forward");

    QTest::newRow("row ring 2") << 4 << 2 << MoveDirection::Left;
    QTest::newRow("row ring 3") << 1 << 3 << MoveDirection::Left;
    QTest::newRow("column ring 2") << 2 << 6 << MoveDirection::Up;
    QTest::newRow("column ring 3") << 3 << 1 << MoveDirection::Up;
}

// Shows that a ring returns to its start after exactly four steps, and that a move and its inverse
// cancel in either order. Each part ends with the net back at its start, and the next part relies
// on that.
void TestNet::ringOrderIsFour() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(MoveDirection, forward);

    // All cells distinct, the ones outside the cross too.
    const Net start = coretest::distinctNet();
    Session model;
    testsession::setNet(model, start);
    placeAt(model, col, row);

    testsession::applyRingMove(model, forward);
    // Without this check, a move that did nothing would also pass the comparison after the inverse
    // move.
    QVERIFY(model.net() != start);
    testsession::applyRingMove(model, inverseOf(forward));
    QCOMPARE(netText(model.net()), netText(start));

    testsession::applyRingMove(model, inverseOf(forward));
    QVERIFY(model.net() != start);
    testsession::applyRingMove(model, forward);
    QCOMPARE(netText(model.net()), netText(start));

    for (int step = 1; step <= 4; ++step) {
        testsession::applyRingMove(model, forward);
        // Steps 1 to 3 must each differ from the start. Otherwise a ring that came back after one
        // or two steps would pass the final check as well.
        if (step < 4) QVERIFY2(model.net() != start, qPrintable(QStringLiteral("after %1 steps").arg(step)));
    }
    QCOMPARE(netText(model.net()), netText(start));

    // Three forward steps are one step back.
    Session back;
    testsession::setNet(back, start);
    placeAt(back, col, row);
    testsession::applyRingMove(back, inverseOf(forward));
    // The four steps above have brought the model back to the start. These three are therefore
    // counted from the same net as the single inverse move in the other session.
    for (int step = 0; step < 3; ++step) testsession::applyRingMove(model, forward);
    QCOMPARE(netText(model.net()), netText(back.net()));
}

void TestNet::movesOutsideRings_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<MoveDirection>("direction");

    // The columns used here, 2 and 3, do belong to column rings. A left or right move must still
    // do nothing, because it looks at the current row alone. The loop over columns below does the
    // same with rows 2 and 3.
    for (int row : {0, 1, 4, 5, 6, 7}) {
        QTest::addRow("left, row %d", row) << 2 << row << MoveDirection::Left;
        QTest::addRow("right, row %d", row) << 3 << row << MoveDirection::Right;
    }
    for (int col : {0, 1, 4, 5}) {
        QTest::addRow("up, column %d", col) << col << 2 << MoveDirection::Up;
        QTest::addRow("down, column %d", col) << col << 3 << MoveDirection::Down;
    }
}

// A bare ring move outside the rings is silently ignored: the net stays as it is and no change is
// announced. Session::shift answers the same situation with a message.
void TestNet::movesOutsideRings() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(MoveDirection, direction);

    const Net start = coretest::distinctNet();
    Session model;
    testsession::setNet(model, start);
    placeAt(model, col, row);
    CountingObserver observer;
    model.addObserver(&observer);
    testsession::applyRingMove(model, direction);
    QCOMPARE(netText(model.net()), netText(start));
    QCOMPARE(observer.netChanges, 0);
}

void TestNet::shiftCommand_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<MoveDirection>("direction");
    QTest::addColumn<QString>("message");  // empty: the command is carried out
    QTest::addColumn<QString>("index");

    // The messages count from 1 while the table counts from 0: "rows 3 or 4" are rows 2 and 3
    // here. The index column also counts from 1, since it holds the text that goes into the log.
    const QString rows = QStringLiteral("you must select rows 3 or 4 only");
    const QString cols = QStringLiteral("you must select columns 3 or 4 only");
    QTest::newRow("left on row 2") << 0 << 2 << MoveDirection::Left << QString() << "3";
    QTest::newRow("right on row 3") << 5 << 3 << MoveDirection::Right << QString() << "4";
    QTest::newRow("up on column 2") << 2 << 7 << MoveDirection::Up << QString() << "3";
    QTest::newRow("down on column 3") << 3 << 0 << MoveDirection::Down << QString() << "4";
    // Column 2, row 5: the column rings accept it, the row rings refuse it.
    QTest::newRow("column 2 row 5 up") << 2 << 5 << MoveDirection::Up << QString() << "3";
    QTest::newRow("column 2 row 5 down") << 2 << 5 << MoveDirection::Down << QString() << "3";
    // The index is left empty for refused moves, because the test returns before reading it.
    QTest::newRow("column 2 row 5 left") << 2 << 5 << MoveDirection::Left << rows << "";
    QTest::newRow("column 2 row 5 right") << 2 << 5 << MoveDirection::Right << rows << "";
    // Row 6 carries part of row ring 3, yet only the current row counts.
    QTest::newRow("column 2 row 6 left") << 2 << 6 << MoveDirection::Left << rows << "";
    QTest::newRow("column 3 row 7 right") << 3 << 7 << MoveDirection::Right << rows << "";
    QTest::newRow("row 0 left") << 3 << 0 << MoveDirection::Left << rows << "";
    QTest::newRow("column 1 up") << 1 << 2 << MoveDirection::Up << cols << "";
    QTest::newRow("column 4 down") << 4 << 3 << MoveDirection::Down << cols << "";
    QTest::newRow("column 0 up") << 0 << 3 << MoveDirection::Up << cols << "";
}

void TestNet::shiftCommand() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(MoveDirection, direction);
    QFETCH(QString, message);
    QFETCH(QString, index);

    Session model;
    placeAt(model, col, row);
    CountingObserver observer;
    model.addObserver(&observer);
    // An empty result means that the move was carried out; otherwise it holds the text for the
    // user.
    const Message result = model.shift(direction);

    QCOMPARE(model.current(), (GridCell{col, row}));
    // A refusal must leave no trace: the net, the log and the observer's count are all as they
    // were before the call.
    if (!message.isEmpty()) {
        QVERIFY(result.has_value());
        QCOMPARE(QString::fromStdString(*result), message);
        QCOMPARE(netText(model.net()), netText(DefaultNet));
        QCOMPARE(model.log().lastEntryRow(), 0);
        QCOMPARE(observer.netChanges, 0);
        return;
    }
    // The description may be evaluated even when the check passes, so it must not dereference an
    // empty result.
    QVERIFY2(!result.has_value(), result ? result->c_str() : "");
    // A second session makes the same move without the command, which gives the expected net for
    // any row of the table.
    Session bare;
    placeAt(bare, col, row);
    testsession::applyRingMove(bare, direction);
    // Guards the next comparison: if neither session had moved, the two nets would be equal as
    // well.
    QVERIFY(bare.net() != DefaultNet);
    QCOMPARE(netText(model.net()), netText(bare.net()));
    const bool singleStep = direction == MoveDirection::Left || direction == MoveDirection::Up;
    QCOMPARE(observer.netChanges, singleStep ? 1 : 3);
    // The whole log is compared, so exactly one entry is allowed even when the move took three
    // steps. Left on row 2 gives "1|3|LT". The length 2 is passed so that the conversion does not
    // depend on a terminating zero.
    QCOMPARE(coretest::logEntries(model),
             QStringList{QStringLiteral("1|%1|%2").arg(index, QString::fromLatin1(directionText(direction).data(), 2))});
}

void TestNet::resetCubeKeepsCellAndColours() {
    Session model;
    // Column 2 and row 3 both belong to rings, so the left and the up move are both accepted from
    // this one cell.
    placeAt(model, 2, 3);
    QVERIFY(!model.shift(MoveDirection::Left));
    QVERIFY(!model.shift(MoveDirection::Up));
    model.setFaceColor(4, 0x123456);
    // A text in the header row lets the later comparison with a new session's log show that the
    // reset empties row 0 too.
    testsession::setLogCell(model, 0, LogColumn::Index, "header");
    // This cell differs from the starting cell (3, 3), so a reset that moved the current cell back
    // would be noticed.
    placeAt(model, 5, 1);

    // The observer is added after the preparation, so it counts only what resetCube announces.
    CountingObserver observer;
    model.addObserver(&observer);
    model.resetCube();

    QCOMPARE(netText(model.net()), netText(DefaultNet));
    QCOMPARE(coretest::logDump(model), coretest::logDump(Session{}));
    QCOMPARE(model.current(), (GridCell{5, 1}));
    QCOMPARE(model.faceColors()[4], ColorValue{0x123456});
    QCOMPARE(model.faceColors()[0], ColorValue{0xFFFFFF});
    // At least one net change is required but the exact number is left open, whereas the reset
    // itself must be announced exactly once.
    QVERIFY(observer.netChanges >= 1);
    QCOMPARE(observer.resets, 1);
}

QTEST_GUILESS_MAIN(TestNet)
#include "tst_net.moc"
