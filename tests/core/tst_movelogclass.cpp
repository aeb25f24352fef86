// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zelvo::MoveLog on its own: append and its row, a full log, lastEntryRow,
// clearRow, and how an entry's text is parsed (the one table of it). The
// session's log commands (undo, replay, scrambler) are in tst_movelog.
#include <QtTest>

#include <string>

#include "coretest.h"
#include "history/movelog.h"

using namespace zelvo;

namespace {

// The three cells of a row come back joined by bars, so a first left move on ring 2 reads "1|3|LT"
// and an empty row reads "||".
QString rowText(const MoveLog& log, int row) { return coretest::logRowText(log, row); }

// A log cell is a row and a LogColumn: a call with two ints does not compile.
template <typename L>
concept CellFromInts = requires(L& log) { log.cell(1, 2); } || requires(L& log) { log.setCell(1, 2, ""); };
// The calls sit in a template so that one that does not fit makes the concept false instead of
// stopping the build. Either call compiling for a plain or a const log would make it true and fail
// this assert.
static_assert(!CellFromInts<MoveLog> && !CellFromInts<const MoveLog>);

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a _data twin once per row of that
// table. Each test builds its own MoveLog, so no test depends on what another left behind.
class TestMoveLogClass : public QObject {
    Q_OBJECT

private slots:
    void appendWritesTheNextRow_data();
    void appendWritesTheNextRow();
    void appendFillsAGapFirst();
    void fullLog();
    void lastEntryRow_data();
    void lastEntryRow();
    void clearRowAndClear();
    void parse_data();
    void parse();
};

// The text column is the whole of row 1 after one append. The index cell is the coordinate plus
// one, so coordinate 2 is written as 3. Coordinate 0 gives index 1, which shows that append does
// not limit itself to the ring coordinates 2 and 3.
void TestMoveLogClass::appendWritesTheNextRow_data() {
    QTest::addColumn<int>("coordinate");
    QTest::addColumn<MoveDirection>("direction");
    QTest::addColumn<QString>("text");
    QTest::newRow("row ring 2, left") << 2 << MoveDirection::Left << "1|3|LT";
    QTest::newRow("row ring 3, right") << 3 << MoveDirection::Right << "1|4|RT";
    QTest::newRow("column ring 2, up") << 2 << MoveDirection::Up << "1|3|UP";
    QTest::newRow("column ring 3, down") << 3 << MoveDirection::Down << "1|4|DN";
    QTest::newRow("coordinate 0") << 0 << MoveDirection::Left << "1|1|LT";
}

void TestMoveLogClass::appendWritesTheNextRow() {
    QFETCH(int, coordinate);
    QFETCH(MoveDirection, direction);
    QFETCH(QString, text);
    MoveLog log;
    QCOMPARE(log.append(coordinate, direction), 1);
    QCOMPARE(rowText(log, 1), text);
    QCOMPARE(rowText(log, 0), QStringLiteral("||"));  // the header row stays empty
    QCOMPARE(log.append(coordinate, direction), 2);
    // mid(2) drops the "1|" of the expected text, so "1|3|LT" becomes "2|3|LT". This works because
    // the row number in the table is a single digit.
    QCOMPARE(rowText(log, 2), QStringLiteral("2|") + text.mid(2));
}

// Of the four rows written first, row 2 is cleared whole and row 3 loses just its number. The next
// appends must therefore land in rows 2, 3 and then 5.
void TestMoveLogClass::appendFillsAGapFirst() {
    MoveLog log;
    for (int i = 0; i < 4; ++i) log.append(2, MoveDirection::Left);
    log.clearRow(2);
    // A row counts as empty when its number cell is.
    log.setCell(3, LogColumn::Number, "");
    QCOMPARE(log.append(3, MoveDirection::Up), 2);
    QCOMPARE(rowText(log, 2), QStringLiteral("2|4|UP"));
    // Row 3 still held its old index and direction. The check after this one shows that append
    // overwrites all three cells and does not merely fill in the number.
    QCOMPARE(log.append(3, MoveDirection::Down), 3);
    QCOMPARE(rowText(log, 3), QStringLiteral("3|4|DN"));
    QCOMPARE(log.append(2, MoveDirection::Right), 5);
    QCOMPARE(rowText(log, 4), QStringLiteral("4|3|LT"));
}

// Row 0 is the header, so entries fit in rows 1 to 49. The loop checks each returned row number on
// the way up to the limit.
void TestMoveLogClass::fullLog() {
    MoveLog log;
    for (int r = 1; r <= 49; ++r) QCOMPARE(log.append(3, MoveDirection::Up), r);
    QCOMPARE(rowText(log, 49), QStringLiteral("49|4|UP"));
    const MoveLog before = log;
    // On a full log append returns 0, which is never the row of an entry. The comparison with the
    // earlier copy shows that no old entry is dropped or overwritten to make room.
    QCOMPARE(log.append(2, MoveDirection::Left), 0);
    QVERIFY(log == before);
    QCOMPARE(log.lastEntryRow(), 49);
}

void TestMoveLogClass::lastEntryRow_data() {
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<int>("last");
    QTest::newRow("empty") << QList<int>{} << 0;
    QTest::newRow("row 1") << QList<int>{1} << 1;
    QTest::newRow("gap before") << QList<int>{7} << 7;
    QTest::newRow("gap between") << QList<int>{1, 2, 30} << 30;
    QTest::newRow("row 49") << QList<int>{49} << 49;
    // Row 0 is filled here and the answer is still 0, the same as for an empty log: the header
    // does not count as an entry.
    QTest::newRow("header row only") << QList<int>{0} << 0;
}

void TestMoveLogClass::lastEntryRow() {
    QFETCH(QList<int>, filled);
    QFETCH(int, last);
    MoveLog log;
    // setRow takes number, index and direction in that order. It writes to the row it is given, so
    // it can leave gaps that append would fill first.
    for (int r : filled) log.setRow(r, {std::to_string(r), "3", "LT"});
    QCOMPARE(log.lastEntryRow(), last);
}

void TestMoveLogClass::clearRowAndClear() {
    MoveLog log;
    log.append(2, MoveDirection::Left);
    log.append(3, MoveDirection::Right);
    // A header text is planted because append leaves row 0 empty. Without it, the check after
    // clear() could not tell whether the header row is emptied too.
    log.setCell(0, LogColumn::Index, "header");
    log.clearRow(2);
    QCOMPARE(rowText(log, 2), QStringLiteral("||"));
    QVERIFY(!log.hasEntry(2));
    QCOMPARE(rowText(log, 1), QStringLiteral("1|3|LT"));
    // Row 2 was the last entry, so clearing it moves the answer back to row 1.
    QCOMPARE(log.lastEntryRow(), 1);
    log.clear();
    // The loop starts at 0 to take in the header row.
    for (int r = 0; r < kLogRows; ++r) QCOMPARE(rowText(log, r), QStringLiteral("||"));
    QVERIFY(log == MoveLog{});
}

void TestMoveLogClass::parse_data() {
    // Every way an entry's two texts are read, the session's undo, replay
    // and file replay included: they all parse through MoveLog::parse.
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("v");
    QTest::addColumn<MoveDirection>("parsed");

    // The texts the program writes.
    QTest::newRow("3 LT") << "3" << "LT" << 2 << MoveDirection::Left;
    QTest::newRow("4 RT") << "4" << "RT" << 3 << MoveDirection::Right;
    QTest::newRow("3 UP") << "3" << "UP" << 2 << MoveDirection::Up;
    QTest::newRow("4 DN") << "4" << "DN" << 3 << MoveDirection::Down;
    // The direction: any case, its first two letters, anything else is down.
    QTest::newRow("lower case lt") << "3" << "lt" << 2 << MoveDirection::Left;
    QTest::newRow("mixed case rT") << "3" << "rT" << 2 << MoveDirection::Right;
    QTest::newRow("mixed case uP") << "3" << "uP" << 2 << MoveDirection::Up;
    QTest::newRow("lower case dn") << "4" << "dn" << 3 << MoveDirection::Down;
    QTest::newRow("three letters Ltx") << "3" << "Ltx" << 2 << MoveDirection::Left;
    QTest::newRow("three letters rtx") << "4" << "rtx" << 3 << MoveDirection::Right;
    QTest::newRow("a word, UPPER") << "3" << "UPPER" << 2 << MoveDirection::Up;
    QTest::newRow("one letter is down") << "3" << "L" << 2 << MoveDirection::Down;
    QTest::newRow("unknown is down") << "3" << "zz" << 2 << MoveDirection::Down;
    QTest::newRow("leading space is down") << "3" << " LT" << 2 << MoveDirection::Down;
    QTest::newRow("empty direction is down") << "3" << "" << 2 << MoveDirection::Down;
    // The index: a whole decimal number less one, else 3 less one.
    QTest::newRow("empty index reads 3") << "" << "RT" << 2 << MoveDirection::Right;
    QTest::newRow("letter index reads 3") << "a" << "LT" << 2 << MoveDirection::Left;
    QTest::newRow("digit then letter reads 3") << "4x" << "LT" << 2 << MoveDirection::Left;
    QTest::newRow("index 1") << "1" << "LT" << 0 << MoveDirection::Left;
    QTest::newRow("index 7") << "7" << "UP" << 6 << MoveDirection::Up;
    QTest::newRow("index 12") << "12" << "LT" << 11 << MoveDirection::Left;
    // The result is not clamped: 0 less one gives -1, which is no grid coordinate. Code that uses
    // v as a coordinate has to allow for values outside the grid.
    QTest::newRow("index 0") << "0" << "LT" << -1 << MoveDirection::Left;
    QTest::newRow("negative index") << "-5" << "LT" << -6 << MoveDirection::Left;
    QTest::newRow("signed index") << "+4" << "LT" << 3 << MoveDirection::Left;
    // 2147483647 less one still fits an int. The next row is one larger, no longer reads as a
    // number, and falls back to 3, giving 2.
    QTest::newRow("largest int") << "2147483647" << "UP" << 2147483646 << MoveDirection::Up;
    QTest::newRow("beyond 32 bits reads 3") << "2147483648" << "UP" << 2 << MoveDirection::Up;
}

void TestMoveLogClass::parse() {
    QFETCH(QString, index);
    QFETCH(QString, direction);
    QFETCH(int, v);
    QFETCH(MoveDirection, parsed);
    MoveLog log;
    // The texts under test go into the index and direction cells of an ordinary row. They are
    // written directly because append could not produce texts such as "4x" or "rtx".
    log.setRow(5, {"5", index.toStdString(), direction.toStdString()});
    const ParsedEntry entry = log.parse(5);
    // The table column is an int; the cast gives both sides of QCOMPARE the same type.
    QCOMPARE(entry.v, static_cast<long long>(v));
    QCOMPARE(entry.direction, parsed);
}

// The generated main runs without a GUI application object. The .moc include after it is needed
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMoveLogClass)
#include "tst_movelogclass.moc"
