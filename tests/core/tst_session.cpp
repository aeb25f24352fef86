// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session's notices, as a view sees them: for each command, a view that
// reads the session only when told shows the session afterwards (a missing
// or early notice leaves it stale), and it was told of exactly the parts
// that the command changes, in order (a surplus notice is a wasted repaint).
// How many notices a command sends is its own affair.
#include <QtTest>

#include <functional>
#include <map>

#include "coretest.h"
#include "scriptedrandom.h"
#include "session/session.h"
#include "sessionaccess.h"

using namespace zelvo;

namespace {

struct Command {
    std::function<void(Session&)> prepare;  // before the observer listens
    std::function<void(Session&)> run;
};

void twoShifts(Session& s) {
    s.setCurrent({2, 2});
    s.shift(MoveDirection::Left);  // entry 1: 3 LT
    s.shift(MoveDirection::Up);    // entry 2: 3 UP
}

void shiftAt(Session& s, GridCell cell, MoveDirection d) {
    s.setCurrent(cell);
    s.shift(d);
}

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table = {
        {"shift left", {[](Session& s) { s.setCurrent({2, 2}); }, [](Session& s) { s.shift(MoveDirection::Left); }}},
        {"shift right", {[](Session& s) { s.setCurrent({2, 3}); }, [](Session& s) { s.shift(MoveDirection::Right); }}},
        {"shift up", {[](Session& s) { s.setCurrent({3, 2}); }, [](Session& s) { s.shift(MoveDirection::Up); }}},
        {"shift down", {[](Session& s) { s.setCurrent({2, 5}); }, [](Session& s) { s.shift(MoveDirection::Down); }}},
        {"shift after two entries", {twoShifts, [](Session& s) { s.shift(MoveDirection::Left); }}},
        {"shift with a full log",
         {[](Session& s) {
              for (int i = 0; i < kLogCapacity; ++i) shiftAt(s, {2, 2}, MoveDirection::Left);
          },
          [](Session& s) { s.shift(MoveDirection::Up); }}},
        {"refused shift", {[](Session& s) { s.setCurrent({1, 1}); }, [](Session& s) { s.shift(MoveDirection::Left); }}},
        {"undo", {twoShifts, [](Session& s) { s.undoLast(); }}},
        {"undo on an empty log", {[](Session&) {}, [](Session& s) { s.undoLast(); }}},
        {"undo all", {twoShifts, [](Session& s) { s.undoAll(); }}},
        {"clear", {twoShifts, [](Session& s) { s.clearMoveLog(); }}},
        {"reset cube", {twoShifts, [](Session& s) { s.resetCube(); }}},
        {"setCurrent", {[](Session&) {}, [](Session& s) { s.setCurrent({3, 4}); }}},
        {"setCurrent, column out of range", {[](Session&) {}, [](Session& s) { s.setCurrent({6, 1}); }}},
        {"open move data text",
         {twoShifts, [](Session& s) { testsession::loadMoveDataText(s, "2X2 1\r\n4 LT\r\n3 UP\r\n"); }}},
        {"open move data text, bad second entry",
         {[](Session&) {},
          [](Session& s) { testsession::loadMoveDataText(s, "2X2 1\r\n4 LT\r\n9 UP\r\n3 DN\r\n4 RT\r\n"); }}},
        {"open move data text, style file",
         {twoShifts, [](Session& s) { testsession::loadMoveDataText(s, "z\r\nFFFFFF\r\n"); }}},
        {"open style text",
         {[](Session&) {}, [](Session& s) { testsession::loadStyleText(s, "z\r\n123456 ABCDEF\r\n"); }}},
        {"open style text, move data",
         {[](Session&) {}, [](Session& s) { testsession::loadStyleText(s, "2X2 1\r\n4 LT\r\n"); }}},
        {"open style text, eight values",
         {[](Session&) {}, [](Session& s) { testsession::loadStyleText(s, "z\r\n1 2 3 4 5 6 7 8\r\n"); }}},
        {"set face colour", {[](Session&) {}, [](Session& s) { s.setFaceColor(4, 0x102030); }}},
        {"set face colour, index 7", {[](Session&) {}, [](Session& s) { s.setFaceColor(7, 0x102030); }}},
        {"reset colours", {[](Session& s) { s.setFaceColor(1, 1); }, [](Session& s) { s.resetFaceColors(); }}},
        {"scramble 2",
         {twoShifts,
          [](Session& s) {
              ScriptedRandom random({false, true});
              s.scrambleFromText("2", random);
          }}},
        {"scramble 0",
         {twoShifts,
          [](Session& s) {
              ScriptedRandom random;
              s.scrambleFromText("0", random);
          }}},
    };
    return table;
}

}  // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void notices_data();
    void notices();
    void observersInOrderAndRemoved();
};

void TestSession::notices_data() {
    // What a view was told changed, in order (SessionView::told).
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("error");

    const QString none;
    QTest::newRow("shift left") << "net, rows 1-1" << none;
    QTest::newRow("shift right") << "net, rows 1-1" << none;
    QTest::newRow("shift up") << "net, rows 1-1" << none;
    QTest::newRow("shift down") << "net, rows 1-1" << none;
    QTest::newRow("shift after two entries") << "net, rows 3-3" << none;
    QTest::newRow("shift with a full log") << "net" << none;
    QTest::newRow("refused shift") << "" << none;
    // Undo places the current cell, turns back and empties the row.
    QTest::newRow("undo") << "cell, net, rows 2-2" << none;
    QTest::newRow("undo on an empty log") << "" << none;
    QTest::newRow("undo all") << "cell, net, rows 1-2" << none;
    QTest::newRow("clear") << "log reset" << none;
    QTest::newRow("reset cube") << "log reset, net" << none;
    QTest::newRow("setCurrent") << "cell" << none;
    // Row first: the row is set and told before the column fails.
    QTest::newRow("setCurrent, column out of range") << "cell" << "Grid index out of range";
    // The new log and cube, then the replay: each entry placed and applied.
    QTest::newRow("open move data text") << "log reset, net, cell" << none;
    // Entry 2 cannot be placed: entries 3 and 4 leave the log.
    QTest::newRow("open move data text, bad second entry")
        << "log reset, net, cell, rows 3-4" << "Grid index out of range";
    QTest::newRow("open move data text, style file") << "" << none;
    QTest::newRow("open style text") << "colours: loaded" << none;
    QTest::newRow("open style text, move data") << "" << none;
    QTest::newRow("open style text, eight values") << "" << "Range check error";
    QTest::newRow("set face colour") << "colours: face 4" << none;
    QTest::newRow("set face colour, index 7") << "" << "Range check error";
    QTest::newRow("reset colours") << "colours: reset" << none;
    // Reset cube, then group 1: cell (2, 2), 3 LT once; group 2: 3 UP twice.
    QTest::newRow("scramble 2") << "log reset, net, cell, rows 1-3" << none;
    QTest::newRow("scramble 0") << "" << none;
}

void TestSession::notices() {
    QFETCH(QString, told);
    QFETCH(QString, error);

    const auto found = commands().find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(found != commands().end(), "no command for this row");
    Session session;
    found->second.prepare(session);
    coretest::SessionView view(session);
    session.addObserver(&view);
    QCOMPARE(coretest::zelvoErrorOf([&] { found->second.run(session); }), error);
    QCOMPARE(view.shows(), coretest::SessionView::sessionText(session));
    QCOMPARE(view.told(), told);
}

void TestSession::observersInOrderAndRemoved() {
    QStringList order;
    struct Named : SessionObserver {
        Named(QStringList& list, QString name) : list_(list), name_(std::move(name)) {}
        void colorsChanged(const zelvo::ColorChange&) override { list_ << name_; }
        QStringList& list_;
        QString name_;
    };
    Named first(order, QStringLiteral("first"));
    Named second(order, QStringLiteral("second"));
    Session session;
    session.addObserver(&first);
    session.addObserver(&second);
    session.resetFaceColors();
    session.removeObserver(&first);
    session.resetFaceColors();
    QCOMPARE(order, (QStringList{"first", "second", "second"}));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
