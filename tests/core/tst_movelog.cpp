// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The move log, undo, undo all, replay and the scrambler.
#include <QtTest>

#include "coretest.h"
#include "model/error.h"
#include "session/session.h"
#include "sessionaccess.h"

using namespace zelvo;
using coretest::CountingObserver;
using coretest::logDump;
using coretest::logEntries;
using coretest::netText;
using testnets::kCol2Down;
using testnets::kCol2Up;
using testnets::kCol3Down;
using testnets::kCol3Up;
using testnets::kRow2Left;
using testnets::kRow2Right;
using testnets::kRow3Left;
using testnets::kRow3Right;
using testnets::movedLike;

namespace {

// Checks that the move log and the cube stay in step when moves are made, undone, replayed and
// scrambled. Tests either make real moves with placeAt and shift, or write log cells directly to
// get entries that a move would not produce, then compare the net, the log and the current cell
// with expected values. Cells count from 0 but log indexes from 1, so a left move in row 3 is
// logged as "4 LT". Undoing or replaying an entry also places the current cell, which is why many
// tests first move it elsewhere.
void placeAt(Session& model, int col, int row) { model.setCurrent(GridCell{col, row}); }

// Writes a complete entry straight into the log without turning the cube. The number cell matters
// most: a row without a number counts as empty, whatever its other cells hold.
void putEntry(Session& model, int row, const std::string& index, const std::string& direction) {
    testsession::setLogCell(model, row, LogColumn::Number, std::to_string(row));
    testsession::setLogCell(model, row, LogColumn::Index, index);
    testsession::setLogCell(model, row, LogColumn::Direction, direction);
}

// A state far from the start: turned net, moved cell, entries in the log.
void disturb(Session& model) {
    // The four moves log "3 LT", "4 UP", "4 DN" and "4 DN". The up and the first down cancel out,
    // which leaves row ring 2 one step left and column ring 3 one step down.
    placeAt(model, 3, 2);
    model.shift(MoveDirection::Left);
    model.shift(MoveDirection::Up);
    model.shift(MoveDirection::Down);
    model.shift(MoveDirection::Down);
    placeAt(model, 5, 6);
}

// Builds the expected log text and numbers the entries from 1, so "4|LT" in first place becomes
// "1|4|LT". A list built this way matches only a log whose entries are numbered 1, 2, 3 without a
// gap.
QStringList entryList(std::initializer_list<const char*> entries) {
    QStringList list;
    int n = 0;
    for (const char* e : entries) list << QStringLiteral("%1|%2").arg(++n).arg(QString::fromLatin1(e));
    return list;
}

}  // namespace

class TestMoveLog : public QObject {
    Q_OBJECT

private slots:
    // Log
    void logMoveAppendsEntries();
    void logMoveFillsFirstEmptyRow();
    void fullLog();
    void clearMoveLog();

    // Undo and replay
    void undoLastPlacesEntry_data();
    void undoLastPlacesEntry();
    void replayPlacesEntry_data();
    void replayPlacesEntry();
    void undoLastTakesLastMoveOnly();
    void undoAllAfterMixedMoves();
    void undoAllWithoutEntries();
    void undoAllStopsWhenRowOneIsEmpty();
    void failingEntryStaysAndBlocks();
    void replayNeedsRowOne();
    void replaySkipsEmptyRows();
    void replayRepeatsLoggedMoves();

    // Scrambler
    void scramble_data();
    void scramble();
    void scrambleStartsFromResetCube();
    void scrambleIgnoresNonPositiveText_data();
    void scrambleIgnoresNonPositiveText();
    void scrambleWithClockRandom();
    void scramblerKeyFilter_data();
    void scramblerKeyFilter();
};

// --- Log ----------------------------------------------------------------------

void TestMoveLog::logMoveAppendsEntries() {
    Session model;
    // Row moves log the row and column moves the column, each plus 1. From column 2, row 3, left
    // gives "4|LT" and up gives "3|UP".
    placeAt(model, 2, 3);
    QVERIFY(!model.shift(MoveDirection::Left));
    QVERIFY(!model.shift(MoveDirection::Up));
    placeAt(model, 3, 2);
    QVERIFY(!model.shift(MoveDirection::Right));
    QVERIFY(!model.shift(MoveDirection::Down));
    // An empty result means that the move was made; a refused move returns a message instead.
    QVERIFY(model.shift(MoveDirection::Left) == std::nullopt);
    placeAt(model, 1, 1);
    QVERIFY(model.shift(MoveDirection::Left).has_value());  // refused: not logged

    QCOMPARE(logEntries(model), entryList({"4|LT", "3|UP", "3|RT", "4|DN", "3|LT"}));
    // Row 0 never takes an entry here; the first move goes to row 1.
    QVERIFY(model.log().row(0) == MoveLog::Row{});
    QCOMPARE(model.log().lastEntryRow(), 5);
}

void TestMoveLog::logMoveFillsFirstEmptyRow() {
    Session model;
    placeAt(model, 2, 2);
    for (int i = 0; i < 3; ++i) model.shift(MoveDirection::Left);
    // Row 2 counts as empty once its number is gone, whatever else it holds.
    testsession::setLogCell(model, 2, LogColumn::Number, "");
    placeAt(model, 3, 3);
    model.shift(MoveDirection::Down);
    // The down move from column 3 lands in row 2, between the two older entries, and the row gets
    // its number back. With the gap closed, the next move goes after row 3.
    QCOMPARE(logEntries(model), entryList({"3|LT", "4|DN", "3|LT"}));
    model.shift(MoveDirection::Up);
    QCOMPARE(model.log().lastEntryRow(), 4);
    QCOMPARE(coretest::logRowText(model.log(), 4), QStringLiteral("4|4|UP"));
}

void TestMoveLog::fullLog() {
    Session model;
    placeAt(model, 0, 2);
    // Column 0 lies outside the column rings, but a left move needs only its row to be in a ring,
    // so all 49 moves are made and fill rows 1 to 49.
    for (int i = 0; i < kLogCapacity; ++i) QVERIFY(!model.shift(MoveDirection::Left));
    QCOMPARE(model.log().lastEntryRow(), 49);
    QCOMPARE(coretest::logRowText(model.log(), 49), QStringLiteral("49|3|LT"));
    const QString before = logDump(model);

    QCOMPARE(netText(model.net()), netText(kRow2Left));  // 49 = 12 full turns and one step

    // The 50th move turns the cube but finds no room in the log.
    QVERIFY(!model.shift(MoveDirection::Right));
    // The right step takes back the single left step that was left over from the 49 moves.
    QCOMPARE(netText(model.net()), netText(DefaultNet));
    QCOMPARE(logDump(model), before);

    // Undo all takes back the 49 logged moves only: one right step remains.
    model.undoAll();
    QCOMPARE(model.log().lastEntryRow(), 0);
    QCOMPARE(netText(model.net()), netText(kRow2Right));
    // Each undone "3 LT" entry places the cell at column 2, row 2, so it does not return to column
    // 0.
    QCOMPARE(model.current(), (GridCell{2, 2}));
}

void TestMoveLog::clearMoveLog() {
    Session model;
    disturb(model);
    for (const LogColumn c : kLogColumns) {
        // Rows 0 and 49 are the edges of the table, and moves alone would leave both empty here.
        // Filling them shows that clearing covers every row, not just those from the first entry
        // to the last.
        testsession::setLogCell(model, 0, c, "head");
        testsession::setLogCell(model, 49, c, "tail");
    }
    testsession::setLogCell(model, 30, LogColumn::Direction, "UP");
    const Net net = model.net();

    CountingObserver observer;
    model.addObserver(&observer);
    model.clearMoveLog();
    for (int r = 0; r < kLogRows; ++r)
        QVERIFY2(model.log().row(r) == MoveLog::Row{}, qPrintable(QStringLiteral("row %1").arg(r)));
    // Observers get a single reset for the whole clear and no net change, because the cube itself
    // is not touched.
    QCOMPARE(observer.resets, 1);
    QCOMPARE(observer.netChanges, 0);
    QCOMPARE(netText(model.net()), netText(net));
}

// --- Undo and replay ------------------------------------------------------------

namespace {

// Where placing an entry leaves the current cell, starting from column 1,
// row 4, and whether it fails; DefaultNet after the entry's move and after
// its inverse (worked out by hand, testnets.h).
void placingRows() {
    // An entry with index n places the cell at column n - 1 and row n - 1, whichever way it moves.
    // The grid has columns 0 to 5 and rows 0 to 7, so indexes 1 to 6 fit both, 7 and 8 fit only as
    // rows, and 0 and 9 fit neither. Both the undo and the replay test use this table: undo reads
    // "undone", replay reads "moved".
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<Net>("moved");
    QTest::addColumn<Net>("undone");

    const Net& d = DefaultNet;
    QTest::newRow("3 LT") << "3" << "LT" << 2 << 2 << false << kRow2Left << kRow2Right;
    QTest::newRow("4 RT") << "4" << "RT" << 3 << 3 << false << kRow3Right << kRow3Left;
    QTest::newRow("3 UP") << "3" << "UP" << 2 << 2 << false << kCol2Up << kCol2Down;
    QTest::newRow("4 DN") << "4" << "DN" << 3 << 3 << false << kCol3Down << kCol3Up;
    // An empty index is taken as 3, and the direction is read without regard to case.
    QTest::newRow("empty index, lt") << "" << "lt" << 2 << 2 << false << kRow2Left << kRow2Right;
    // A direction that is not recognised acts as down, so undoing it turns column ring 2 up.
    QTest::newRow("3, unknown direction") << "3" << "xx" << 2 << 2 << false << kCol2Down << kCol2Up;
    // Outside the rings: the cell moves, the net does not.
    QTest::newRow("1 RT") << "1" << "RT" << 0 << 0 << false << d << d;
    // The move is refused at this cell, yet that is no error: undo still removes the entry, and
    // replay goes on to the next one.
    QTest::newRow("2 DN") << "2" << "DN" << 1 << 1 << false << d << d;
    QTest::newRow("5 LT") << "5" << "LT" << 4 << 4 << false << d << d;
    QTest::newRow("6 UP") << "6" << "UP" << 5 << 5 << false << d << d;
    // Row moves set the row first: 6 and 7 are rows, not columns.
    QTest::newRow("7 LT") << "7" << "LT" << 1 << 6 << true << d << d;
    // The row becomes 7, which is valid, and then column 7 fails. The cell is left half placed at
    // column 1, row 7.
    QTest::newRow("8 RT") << "8" << "RT" << 1 << 7 << true << d << d;
    // Row 8 is already out of range, so the placing fails at its first step and the cell stays at
    // column 1, row 4.
    QTest::newRow("9 LT") << "9" << "LT" << 1 << 4 << true << d << d;
    QTest::newRow("0 RT") << "0" << "RT" << 1 << 4 << true << d << d;
    // Column moves set the column first.
    QTest::newRow("7 UP") << "7" << "UP" << 1 << 4 << true << d << d;
    // Column 7 fails before the row is set, so nothing moves, although 7 would be a valid row.
    // Compare "8 RT" above, where the row has already changed.
    QTest::newRow("8 DN") << "8" << "DN" << 1 << 4 << true << d << d;
    QTest::newRow("0 UP") << "0" << "UP" << 1 << 4 << true << d << d;
    QTest::newRow("-1 with no direction") << "-1" << "" << 1 << 4 << true << d << d;
}

}  // namespace

void TestMoveLog::undoLastPlacesEntry_data() { placingRows(); }

void TestMoveLog::undoLastPlacesEntry() {
    QFETCH(QString, index);
    QFETCH(QString, direction);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, fails);
    QFETCH(Net, undone);

    Session model;
    // A valid entry below the one under test; it must still be there afterwards, since undo last
    // takes a single entry.
    putEntry(model, 1, "4", "LT");
    putEntry(model, 2, index.toStdString(), direction.toStdString());
    // None of the table's indexes leads to column 1, row 4, so a cell still there shows that the
    // placing failed at its first step.
    placeAt(model, 1, 4);
    const QString logBefore = logDump(model);

    const QString error = coretest::zelvoErrorOf([&] { model.undoLast(); });
    QCOMPARE(model.current(), (GridCell{col, row}));
    if (fails) {
        QCOMPARE(error, QStringLiteral("Grid index out of range"));
        QCOMPARE(netText(model.net()), netText(DefaultNet));
        // The entry is removed only after its placing succeeds. A failed undo therefore keeps it,
        // even when the cell has already changed row.
        QCOMPARE(logDump(model), logBefore);
        return;
    }
    QCOMPARE(error, QString());
    QCOMPARE(netText(model.net()), netText(undone));
    QCOMPARE(logEntries(model), entryList({"4|LT"}));
    QVERIFY(model.log().row(2) == MoveLog::Row{});
}

void TestMoveLog::replayPlacesEntry_data() { placingRows(); }

void TestMoveLog::replayPlacesEntry() {
    QFETCH(QString, index);
    QFETCH(QString, direction);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, fails);
    QFETCH(Net, moved);

    Session model;
    putEntry(model, 1, index.toStdString(), direction.toStdString());
    // A second, valid entry shows whether replay went on after the first. It overwrites the cell
    // that entry 1 set, so entry 1's placing can be seen only when it fails.
    putEntry(model, 2, "3", "UP");
    placeAt(model, 1, 4);
    const QString logBefore = logDump(model);

    const QString error = coretest::zelvoErrorOf([&] {
        const Message m = testsession::replayMoveLog(model);
        // When this check fails it returns from the lambda only, and the comparisons below still
        // run.
        QVERIFY(!m.has_value());
    });
    QCOMPARE(logDump(model), logBefore);  // replay never edits the log
    if (fails) {
        QCOMPARE(error, QStringLiteral("Grid index out of range"));
        QCOMPARE(model.current(), (GridCell{col, row}));
        QCOMPARE(netText(model.net()), netText(DefaultNet));  // entry 2 not reached
        return;
    }
    QCOMPARE(error, QString());
    QCOMPARE(model.current(), (GridCell{2, 2}));  // placed by entry 2
    // Entry 1's move, then entry 2's (column ring 2 up).
    QCOMPARE(netText(model.net()), netText(movedLike(moved, kCol2Up)));
}

void TestMoveLog::undoLastTakesLastMoveOnly() {
    Session model;
    placeAt(model, 2, 3);
    QVERIFY(!model.shift(MoveDirection::Left));  // row ring 3
    QVERIFY(!model.shift(MoveDirection::Up));    // column ring 2
    // The cell is far from both logged moves, so the undo can turn the right ring only by taking
    // its place from the entry.
    placeAt(model, 0, 7);

    model.undoLast();
    QCOMPARE(netText(model.net()), netText(kRow3Left));
    QCOMPARE(logEntries(model), entryList({"4|LT"}));
    QVERIFY(model.log().row(2) == MoveLog::Row{});
    QCOMPARE(model.current(), (GridCell{2, 2}));

    model.undoLast();
    QCOMPARE(netText(model.net()), netText(DefaultNet));
    QCOMPARE(model.log().lastEntryRow(), 0);
    // The undone entry was "4 LT", and index 4 stands for column 3, row 3.
    QCOMPARE(model.current(), (GridCell{3, 3}));

    // Nothing left: a further undo changes nothing.
    model.undoLast();
    QCOMPARE(netText(model.net()), netText(DefaultNet));
    QCOMPARE(model.current(), (GridCell{3, 3}));
}

void TestMoveLog::undoAllAfterMixedMoves() {
    Session model;
    struct Step {
        int col, row;
        MoveDirection d;
    };
    const Step steps[] = {
        {0, 3, MoveDirection::Right}, {2, 3, MoveDirection::Up},   {3, 2, MoveDirection::Left},
        {3, 5, MoveDirection::Down},  {1, 1, MoveDirection::Left}, {2, 2, MoveDirection::Down},
        {4, 3, MoveDirection::Left},  {3, 0, MoveDirection::Up},   {5, 2, MoveDirection::Right},
        {2, 7, MoveDirection::Up},    {0, 0, MoveDirection::Up},   {3, 3, MoveDirection::Right},
    };
    int logged = 0;
    for (const Step& s : steps) {
        placeAt(model, s.col, s.row);
        // Two of the twelve steps are refused: left at row 1 and up at column 0. They leave
        // neither a turn nor an entry, hence the count of 10 below.
        if (!model.shift(s.d)) ++logged;
    }
    QCOMPARE(logged, 10);
    QCOMPARE(model.log().lastEntryRow(), 10);
    // Guards the test itself: if the moves happened to cancel out, the check after undo all would
    // prove nothing.
    QVERIFY(model.net() != DefaultNet);

    CountingObserver observer;
    model.addObserver(&observer);
    model.undoAll();
    QCOMPARE(netText(model.net()), netText(DefaultNet));
    QCOMPARE(logDump(model), logDump(Session{}));
    QCOMPARE(model.current(), (GridCell{3, 3}));  // entry 1 was "4 RT"
    QVERIFY(observer.netChanges > 0);
}

void TestMoveLog::undoAllWithoutEntries() {
    Session model;
    testsession::setNet(model, coretest::distinctNet());
    placeAt(model, 4, 6);
    // With no entries, undo all must leave the net and the cell as they are. It works back through
    // the log and does not simply restore the starting net.
    model.undoAll();
    QCOMPARE(netText(model.net()), netText(coretest::distinctNet()));
    QCOMPARE(model.current(), (GridCell{4, 6}));
}

void TestMoveLog::undoAllStopsWhenRowOneIsEmpty() {
    // With row 1 empty, undo all undoes the last entry only.
    Session model;
    // Writing rows 2 and 3 directly leaves row 1 empty, which a game started on an empty log would
    // not do.
    putEntry(model, 2, "4", "LT");
    putEntry(model, 3, "3", "DN");
    model.undoAll();
    // Only "3 DN" in row 3 was undone, which turns column ring 2 up. "4 LT" in row 2 remains and
    // is now the last entry.
    QCOMPARE(netText(model.net()), netText(kCol2Up));
    QCOMPARE(model.log().lastEntryRow(), 2);
    QCOMPARE(model.current(), (GridCell{2, 2}));
}

void TestMoveLog::failingEntryStaysAndBlocks() {
    Session model;
    putEntry(model, 1, "4", "LT");
    // Index 9 would be column 8, which is outside the grid, so this entry can be neither undone
    // nor replayed.
    putEntry(model, 2, "9", "UP");
    putEntry(model, 3, "3", "DN");
    placeAt(model, 0, 5);

    // Undo all: entry 3 is undone, entry 2 fails and stops it.
    QCOMPARE(coretest::zelvoErrorOf([&] { model.undoAll(); }), QStringLiteral("Grid index out of range"));
    QCOMPARE(netText(model.net()), netText(kCol2Up));
    // This is the place set by entry 3. Entry 2 fails on its column before changing anything.
    QCOMPARE(model.current(), (GridCell{2, 2}));
    QCOMPARE(logEntries(model), entryList({"4|LT", "9|UP"}));

    // Undo last keeps failing on the same entry and keeps it.
    QCOMPARE(coretest::zelvoErrorOf([&] { model.undoLast(); }), QStringLiteral("Grid index out of range"));
    QCOMPARE(logEntries(model), entryList({"4|LT", "9|UP"}));
    QCOMPARE(netText(model.net()), netText(kCol2Up));

    // Replay from the start: entry 1 is applied, entry 2 stops it.
    testsession::resetNet(model);
    // Undo all removed entry 3, so it is put back to show that replay does not reach it. Resetting
    // the net leaves the log's other entries in place.
    putEntry(model, 3, "3", "DN");
    QCOMPARE(coretest::zelvoErrorOf([&] { testsession::replayMoveLog(model); }),
             QStringLiteral("Grid index out of range"));
    // Entry 1's turn stays on the net: a replay that fails part way does not roll back what it has
    // done.
    QCOMPARE(netText(model.net()), netText(kRow3Left));
    QCOMPARE(model.current(), (GridCell{3, 3}));
    QCOMPARE(logEntries(model), entryList({"4|LT", "9|UP", "3|DN"}));
}

void TestMoveLog::replayNeedsRowOne() {
    Session model;
    // The log has an entry, but row 1 is empty, and that alone makes replay refuse. It reports
    // this with a returned message, unlike a bad index, which raises an error.
    putEntry(model, 2, "3", "LT");
    placeAt(model, 5, 5);
    const Message m = testsession::replayMoveLog(model);
    QVERIFY(m.has_value());
    QCOMPARE(QString::fromStdString(*m), QStringLiteral("No data found"));
    QCOMPARE(netText(model.net()), netText(DefaultNet));
    QCOMPARE(model.current(), (GridCell{5, 5}));

    Session empty;
    QCOMPARE(QString::fromStdString(testsession::replayMoveLog(empty).value_or("")), QStringLiteral("No data found"));
}

void TestMoveLog::replaySkipsEmptyRows() {
    Session model;
    putEntry(model, 1, "4", "LT");
    // Rows 2 to 4 count as empty, so replay has to look past a gap and not stop at the first one.
    putEntry(model, 5, "3", "UP");
    // Row 3 has a direction but no number: skipped.
    testsession::setLogCell(model, 3, LogColumn::Index, "4");
    testsession::setLogCell(model, 3, LogColumn::Direction, "DN");
    QVERIFY(!testsession::replayMoveLog(model));

    // Row ring 3 left, then column ring 2 up.
    QCOMPARE(netText(model.net()), netText(movedLike(kRow3Left, kCol2Up)));
    QCOMPARE(model.current(), (GridCell{2, 2}));
}

void TestMoveLog::replayRepeatsLoggedMoves() {
    Session model;
    disturb(model);
    // This move logs "4 RT" and the next, from column 3, logs "4 UP", so the log ends with six
    // entries that turn rows and columns in both directions.
    placeAt(model, 2, 3);
    model.shift(MoveDirection::Right);
    placeAt(model, 3, 0);
    model.shift(MoveDirection::Up);
    const Net turned = model.net();
    const QString log = logDump(model);

    // Puts the net back but keeps the log, so the replay starts from where the logged moves once
    // started.
    testsession::resetNet(model);
    QVERIFY(!testsession::replayMoveLog(model));
    QCOMPARE(netText(model.net()), netText(turned));
    QCOMPARE(logDump(model), log);
    // Placed by the last entry, "4 UP". The move itself was made from row 0, so replay repeats the
    // turns but not the exact cells.
    QCOMPARE(model.current(), (GridCell{3, 3}));
}

// --- Scrambler -----------------------------------------------------------------

void TestMoveLog::scramble_data() {
    // The number in the text is a count of groups. Groups take the moves 3 LT, 3 UP, 4 RT and 4 DN
    // in turn and start over after the fourth; one random bit for each group decides whether its
    // move is made once or twice. The final cell follows from the last group: column and row 2
    // after index 3, or 3 after index 4.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("bits");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("col");  // the current cell at the end (column = row)

    QTest::newRow("1, once") << "1" << QList<bool>{false} << entryList({"3|LT"}) << 2;
    QTest::newRow("1, twice") << "1" << QList<bool>{true} << entryList({"3|LT", "3|LT"}) << 2;
    QTest::newRow("2") << "2" << QList<bool>{false, true} << entryList({"3|LT", "3|UP", "3|UP"}) << 2;
    QTest::newRow("4, last twice") << "4" << QList<bool>{false, false, false, true}
                                   << entryList({"3|LT", "3|UP", "4|RT", "4|DN", "4|DN"}) << 3;
    QTest::newRow("9, all once")
        << "9" << QList<bool>(9, false)
        << entryList({"3|LT", "3|UP", "4|RT", "4|DN", "3|LT", "3|UP", "4|RT", "4|DN", "3|LT"}) << 2;
    QTest::newRow("9, all twice")
        << "9" << QList<bool>(9, true)
        << entryList({"3|LT", "3|LT", "3|UP", "3|UP", "4|RT", "4|RT", "4|DN", "4|DN", "3|LT", "3|LT", "3|UP",
                      "3|UP", "4|RT", "4|RT", "4|DN", "4|DN", "3|LT", "3|LT"})
        << 2;
    // Eight groups with four true bits give 8 + 4 = 12 entries. The second round starts at the
    // fifth group with 3 LT.
    QTest::newRow("8, mixed") << "8" << QList<bool>{true, false, false, true, false, true, true, false}
                              << entryList({"3|LT", "3|LT", "3|UP", "4|RT", "4|DN", "4|DN", "3|LT", "3|UP",
                                            "3|UP", "4|RT", "4|RT", "4|DN"})
                              << 3;
    QTest::newRow("leading zero") << "03" << QList<bool>{false, false, false} << entryList({"3|LT", "3|UP", "4|RT"})
                                  << 3;
}

void TestMoveLog::scramble() {
    QFETCH(QString, text);
    QFETCH(QList<bool>, bits);
    QFETCH(QStringList, entries);
    QFETCH(int, col);

    Session model;
    ScriptedRandom random(std::vector<bool>(bits.begin(), bits.end()));
    model.scrambleFromText(text.toStdString(), random);

    // The source is seeded once for each scramble, before the first bit is drawn, and exactly one
    // bit is taken for each group.
    QCOMPARE(random.reseeds, 1);
    QVERIFY(!random.bitBeforeReseed);
    QCOMPARE(random.bitsTaken, static_cast<std::size_t>(bits.size()));
    QVERIFY(!random.overrun);
    QCOMPARE(logEntries(model), entries);
    QCOMPARE(model.current(), (GridCell{col, col}));

    // The log tells exactly how the net was turned.
    model.undoAll();
    QCOMPARE(netText(model.net()), netText(DefaultNet));
}

void TestMoveLog::scrambleStartsFromResetCube() {
    Session model;
    disturb(model);
    model.setFaceColor(2, 0xABCDEF);
    // These rows lie beyond a gap after the four entries from disturb. The scramble must clear
    // them too and not stop at the first empty row.
    for (int r = 10; r <= 20; ++r) putEntry(model, r, "4", "RT");
    ScriptedRandom random({false});
    CountingObserver observer;
    model.addObserver(&observer);
    model.scrambleFromText("1", random);

    QCOMPARE(logEntries(model), entryList({"3|LT"}));
    for (int r = 10; r <= 20; ++r) QVERIFY(!model.log().hasEntry(r));
    QCOMPARE(netText(model.net()), netText(kRow2Left));
    // A scramble resets the net and the log, but the player's face colours survive it.
    QCOMPARE(model.faceColors()[2], ColorValue{0xABCDEF});
    QCOMPARE(observer.resets, 1);
}

void TestMoveLog::scrambleIgnoresNonPositiveText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("000") << "000";
    QTest::newRow("negative") << "-3";
    QTest::newRow("letters") << "abc";
    // The text is refused as a whole; it is not read as 3 with the rest dropped.
    QTest::newRow("digits then letter") << "3a";
    QTest::newRow("beyond 32 bits") << "99999999999";
}

void TestMoveLog::scrambleIgnoresNonPositiveText() {
    QFETCH(QString, text);
    Session model;
    disturb(model);
    const Net net = model.net();
    const QString log = logDump(model);
    const GridCell cell = model.current();
    ScriptedRandom random;
    model.scrambleFromText(text.toStdString(), random);
    QCOMPARE(netText(model.net()), netText(net));
    QCOMPARE(logDump(model), log);
    QCOMPARE(model.current(), cell);
    // The text is checked before anything else happens, so a refused one neither resets the cube
    // nor touches the random source.
    QCOMPARE(random.reseeds, 0);
    QCOMPARE(random.bitsTaken, std::size_t{0});
}

void TestMoveLog::scrambleWithClockRandom() {
    ClockRandomSource random;
    for (int n : {5, 24}) {  // 2n fits the log, so undo all gets back to the start
        Session model;
        model.scrambleFromText(std::to_string(n), random);
        const int entries = model.log().lastEntryRow();
        // Each group adds one or two entries, so n groups give between n and 2n. For 24 that is at
        // most 48, within the 49 rows; 25 groups could need 50 and lose a move from the log.
        QVERIFY2(entries >= n && entries <= 2 * n, qPrintable(QString::number(entries)));
        QCOMPARE(logEntries(model).size(), entries);  // no gaps
        // Fair bits: 24 groups all once or all twice is a 1 in 2^23 chance.
        if (n == 24) QVERIFY2(entries > n && entries < 2 * n, qPrintable(QString::number(entries)));
        model.undoAll();
        QCOMPARE(netText(model.net()), netText(DefaultNet));
    }
}

void TestMoveLog::scramblerKeyFilter_data() {
    QTest::addColumn<uint>("key");
    QTest::addColumn<bool>("passes");
    QTest::newRow("backspace") << 8u << true;
    QTest::newRow("0") << uint('0') << true;
    QTest::newRow("5") << uint('5') << true;
    QTest::newRow("9") << uint('9') << true;
    // Slash and colon are the characters just before 0 and just after 9, so they catch a range
    // check that is off by one at either end.
    QTest::newRow("slash") << uint('/') << false;
    QTest::newRow("colon") << uint(':') << false;
    QTest::newRow("minus") << uint('-') << false;
    QTest::newRow("space") << uint(' ') << false;
    QTest::newRow("letter") << uint('a') << false;
    QTest::newRow("tab") << 9u << false;
    QTest::newRow("delete") << 127u << false;
    QTest::newRow("carriage return") << 13u << false;
    // This and the fullwidth one are digits in Unicode but not in ASCII. A general Unicode digit
    // test would let them through.
    QTest::newRow("arabic-indic three") << 0x0663u << false;
    QTest::newRow("fullwidth one") << 0xFF11u << false;
}

void TestMoveLog::scramblerKeyFilter() {
    QFETCH(uint, key);
    QFETCH(bool, passes);
    QCOMPARE(Session::scramblerKeyPasses(static_cast<char32_t>(key)), passes);
}

QTEST_GUILESS_MAIN(TestMoveLog)
#include "tst_movelog.moc"
