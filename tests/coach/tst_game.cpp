// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game the coach follows: the moves it counts after every kind of
// command, the verdict of the last move, the distance and the helpful moves
// against the tests' own breadth-first search (tests/solver/reference.h,
// which shares nothing with the solver), challenges and their saves.
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <random>

#include "coretest.h"
#include "hardest_nets.h"
#include "reference.h"
#include "scriptedrandom.h"
#include "session/game.h"
#include "session/session.h"
#include "session/solvecommands.h"
#include "sessionaccess.h"
#include "solver/sampler.h"
#include "testfiles.h"

using namespace zelvo;
using reference::applyMoves;

namespace {

using Script = std::function<void(Session&)>;

// The largest distance these tests deal with: the loops over distances end here, and it is the
// last limit searchDistance tries before it gives up with -1.
constexpr int kFarthest = 18;
// Arrangements within this many moves are stored; a net d moves away then
// needs a search d - 9 deep.
constexpr int kBallRadius = 9;

// A challenge three moves from the start (the search confirms the three).
const char* const kThreeMoves = "4 LT, 3 UP, 4 DN";

// Dereferences the parse result without a check, so the text must be a well-formed move list.
std::vector<SolverMove> movesOf(const char* text) { return *reference::parseMoves(text); }

// Places the ring of `move` as undo and replay do, then runs the shift.
void shiftMove(Session& s, SolverMove move) {
    // Moves carry the 1-based index of their written form and entries a 0-based one: "4 LT"
    // becomes ParsedEntry{3, Left}. Placing comes first because the shift acts on the ring of the
    // current cell.
    s.placeEntry(ParsedEntry{move.index - 1, move.direction});
    // An empty result means the shift was made; a value is the refusal's message. A failed QVERIFY
    // here leaves only this helper, so callers must ask QTest::currentTestFailed() before they go
    // on.
    QVERIFY(!s.shift(move.direction));
}

// Comparing move lists as text makes a failed QCOMPARE print the moves themselves. The order of
// the moves counts too.
QString movesText(const std::vector<SolverMove>& moves) { return QString::fromStdString(formatSolution(moves)); }

// Verdicts are compared as words so that a failure prints "closer" or "farther" instead of a bare
// mismatch.
QString verdictText(Verdict v) {
    switch (v) {
        case Verdict::None: return QStringLiteral("none");
        case Verdict::Closer: return QStringLiteral("closer");
        case Verdict::Farther: return QStringLiteral("farther");
    }
    // Reached only by a value outside the three enumerators; the empty text then equals none of
    // the expected words.
    return {};
}

// Turns a seed into a repeatable bit sequence by taking the top bit of each 32-bit output. The
// supply is finite: whoever reads it by index must stay below 200000.
std::vector<bool> fairBits(unsigned seed) {
    std::mt19937 engine(seed);
    std::vector<bool> bits(200000);
    // std::vector<bool> hands out temporary proxy objects, which auto& cannot bind to; auto&& can,
    // and assigning through the proxy sets the stored bit.
    for (auto&& b : bits) b = (engine() >> 31) != 0;
    return bits;
}

// Counts CR LF pairs, so text after the last pair is not a line: "2X2 1\r\n4 LT\r\n" gives 2 and
// an empty text gives 0. In a saved game the header is one of the lines.
int lineCount(const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
    return n;
}

}  // namespace

// The data tables store their columns by meta type, so both types are declared before addColumn
// and QFETCH name them.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(zelvo::Verdict)

class TestGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void countAndVerdict_data();
    void countAndVerdict();
    void gameBegins_data();
    void gameBegins();

    void distanceMatchesSearch_data();
    void distanceMatchesSearch();

    void challengeAtEveryDistance_data();
    void challengeAtEveryDistance();
    void challengeEnds_data();
    void challengeEnds();
    void undoAllReturnsToTheChallenge_data();
    void undoAllReturnsToTheChallenge();
    void savedChallengeReplays_data();
    void savedChallengeReplays();
    void saveOutsideChallengesIsUnchanged();

    void solvedLine_data();
    void solvedLine();

private:
    // The distance by the reference search alone.
    int searchDistance(const Net& net);
    // The moves, in the coach's order, that the search finds one closer.
    std::vector<SolverMove> searchHelpful(const Net& net, int distance);
    // A move the search finds one further from `net`.
    SolverMove fartherMove(const Net& net);
    // The challenge of kThreeMoves, its distance checked.
    void startThreeMoveChallenge(Session& s);

    // Declared ahead of oracle_, which is built from it; members are destroyed in reverse order,
    // so the oracle goes first.
    reference::EvenCells cells_;
    // Filled in initTestCase and shared by all tests, so the stored arrangements are worked out
    // once per run.
    std::unique_ptr<reference::DistanceOracle> oracle_;
};

// Gives the row scripts the search without each capturing the test object. QtTest runs
// initTestCase ahead of every data function and test, so it is set by the time a script uses it.
TestGame* g_test = nullptr;

void TestGame::initTestCase() {
    g_test = this;
    // The oracle rests on these cells, so they are checked before it is built. A failure here
    // returns at once, and QtTest then runs none of the tests.
    QVERIFY(cells_.closed());
    oracle_ = std::make_unique<reference::DistanceOracle>(cells_, kBallRadius);
}

// Asks with the radius of the stored ball first, which settles nets up to 9 moves away without a
// deep search. Only the others pay for the limit of 18: a net 12 away fails the first question and
// is found by the second.
int TestGame::searchDistance(const Net& net) {
    for (const int limit : {kBallRadius, kFarthest})
        if (const auto d = oracle_->distanceIfAtMost(net, limit)) return *d;
    return -1;
}

// Tries each move on a copy of the net and keeps it if the result lies within distance - 1. One
// move changes the distance by one, so "within" here means exactly one closer. The order of kMoves
// is kept, because the result is compared as text with the coach's list.
std::vector<SolverMove> TestGame::searchHelpful(const Net& net, int distance) {
    std::vector<SolverMove> helpful;
    // At the start layout the limit below would be -1, and nothing can be closer than 0.
    if (distance == 0) return helpful;
    for (const SolverMove& m : reference::kMoves)
        if (oracle_->distanceIfAtMost(applyMoves(net, {m}), distance - 1)) helpful.push_back(m);
    return helpful;
}

// Returns the first move in kMoves order that leads to d + 1. The net must lie nearer than the
// farthest distance, since no move leads further from there.
SolverMove TestGame::fartherMove(const Net& net) {
    const int d = searchDistance(net);
    for (const SolverMove& m : reference::kMoves)
        if (searchDistance(applyMoves(net, {m})) == d + 1) return m;
    // qFatal ends the program, so the function needs no return value on this path.
    qFatal("no move leads further");
}

// Checks the 3 with the independent search, because the expected counts in the tables are worked
// out from it. The check leaves only this helper when it fails.
void TestGame::startThreeMoveChallenge(Session& s) {
    s.startChallenge(movesOf(kThreeMoves));
    QCOMPARE(searchDistance(s.net()), 3);
}

// --- Counting and verdicts ---------------------------------------------------------

void TestGame::countAndVerdict_data() {
    QTest::addColumn<Script>("before");
    QTest::addColumn<Script>("command");
    QTest::addColumn<int>("moves");
    QTest::addColumn<Verdict>("verdict");

    // Each row starts from the challenge of kThreeMoves.
    const auto none = [](Session&) {};
    const auto closer = [](Session& s) { shiftMove(s, {4, MoveDirection::Up}); };  // takes back 4 DN
    // The search runs when the script does, on the net of that moment, so repeated calls keep
    // leading away: three in a row go from 3 to 6.
    const auto farther = [](Session& s) { shiftMove(s, g_test->fartherMove(s.net())); };
    const auto undo = [](Session& s) { s.undoLast(); };

    QTest::newRow("shift closer") << Script(none) << Script(closer) << 1 << Verdict::Closer;
    QTest::newRow("shift farther") << Script(none) << Script(farther) << 1 << Verdict::Farther;
    // Cell {1, 1} lies on no ring that can shift left, so the shift answers with a message. The
    // refusal must neither count as a move nor set a verdict.
    QTest::newRow("refused shift") << Script(none) << Script([](Session& s) {
        s.setCurrent({1, 1});
        QVERIFY(s.shift(MoveDirection::Left).has_value());
    }) << 0 << Verdict::None;
    // The farther shift makes the distance 4 and the count 1; the hint makes one move back to 3,
    // so 2 moves and closer.
    QTest::newRow("hint") << Script(farther) << Script([](Session& s) { QVERIFY(!hintMove(s)); }) << 2
                          << Verdict::Closer;
    // One farther shift leaves 4 moves to go. Solving makes them all and each counts: 1 + 4 = 5,
    // the last one closer.
    QTest::newRow("solve cube") << Script(farther) << Script([](Session& s) { QVERIFY(solveCube(s)); }) << 5
                                << Verdict::Closer;
    // Undoing is itself a move for the game: the count rises to 2 rather than falling to 0, and
    // the verdict judges the way back, from 4 to 3.
    QTest::newRow("undo a farther shift") << Script(farther) << Script(undo) << 2 << Verdict::Closer;
    QTest::newRow("undo a closer shift") << Script(closer) << Script(undo) << 2 << Verdict::Farther;
    // Three shifts go from 3 to 6 and undo all makes three moves back: 3 + 3 = 6, the last from 4
    // to 3.
    QTest::newRow("undo all, one move per entry") << Script([&](Session& s) {
        for (int i = 0; i < 3; ++i) farther(s);
    }) << Script([](Session& s) { s.undoAll(); }) << 6 << Verdict::Closer;
    // Shift, undo and redo count one each. The redo repeats the farther shift, so its verdict is
    // farther again.
    QTest::newRow("redo") << Script([&](Session& s) {
        farther(s);
        s.undoLast();
    }) << Script([](Session& s) { s.redo(); }) << 3 << Verdict::Farther;
    // A second log row is written by hand under the real entry. The undo moves the current cell
    // and drops that row but turns nothing, so the count and the verdict stay those of the earlier
    // closer shift.
    QTest::newRow("undo that places but moves nothing") << Script([&](Session& s) {
        closer(s);
        // Index 1: column 0, row 0, on no ring.
        testsession::setLogCell(s, 2, LogColumn::Number, "2");
        testsession::setLogCell(s, 2, LogColumn::Index, "1");
        testsession::setLogCell(s, 2, LogColumn::Direction, "LT");
    }) << Script([](Session& s) {
        s.undoLast();
        QCOMPARE(coretest::cellText(s.current()), coretest::cellText({0, 0}));
        QCOMPARE(s.log().lastEntryRow(), 1);
    }) << 1 << Verdict::Closer;
    // The count belongs to the game and not to the log: it reaches 51 while the log stays full at
    // its capacity.
    QTest::newRow("moves past 49 entries") << Script(none) << Script([&](Session& s) {
        // Closer, back, closer, back... 51 moves: the last one closer.
        for (int i = 0; i < 51; ++i) shiftMove(s, {4, i % 2 == 0 ? MoveDirection::Up : MoveDirection::Down});
        QCOMPARE(s.log().lastEntryRow(), kLogCapacity);
    }) << 51 << Verdict::Closer;
    // The 55th move is 4 UP, leaving the distance at 2. The log holds the first 49 moves, which
    // begin and end with 4 UP, so undoing them begins and ends with 4 DN. The last step goes from
    // 2 back to 3, farther, and the count is 55 + 49 = 104.
    QTest::newRow("undo all of 49 entries after 55 moves") << Script([&](Session& s) {
        for (int i = 0; i < 55; ++i) shiftMove(s, {4, i % 2 == 0 ? MoveDirection::Up : MoveDirection::Down});
    }) << Script([](Session& s) { s.undoAll(); }) << 55 + kLogCapacity << Verdict::Farther;
}

void TestGame::countAndVerdict() {
    QFETCH(Script, before);
    QFETCH(Script, command);
    QFETCH(int, moves);
    QFETCH(Verdict, verdict);
    Session s;
    startThreeMoveChallenge(s);
    QCOMPARE(s.game().moves(), 0);
    QCOMPARE(verdictText(s.game().lastMove()), verdictText(Verdict::None));
    before(s);
    // A failed check inside the script returned only from the script; without this the test would
    // go on in a state its expectations do not fit.
    if (QTest::currentTestFailed()) return;
    const Net netBefore = s.net();
    command(s);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.game().moves(), moves);
    QCOMPARE(verdictText(s.game().lastMove()), verdictText(verdict));
    // The search never returns the coach's own figure, so the two agree only if the coach followed
    // the net through the whole command.
    QCOMPARE(s.game().distance().value_or(-1), searchDistance(s.net()));
    // The shortest way is that of the position the game began with, so no later move may change
    // it.
    QCOMPARE(s.game().shortest().value_or(-1), 3);
    // A command that moves nothing leaves the count where it was.
    if (s.net() == netBefore && moves == 0) QCOMPARE(s.log().lastEntryRow(), 0);
}

void TestGame::gameBegins_data() {
    QTest::addColumn<Script>("command");
    QTest::addColumn<bool>("beginsAtStart");

    QTest::newRow("program start") << Script([](Session&) {}) << true;
    QTest::newRow("reset cube") << Script([](Session& s) { s.resetCube(); }) << true;
    // The scramble leaves five entries in the log, yet the game that begins after it counts 0
    // moves.
    QTest::newRow("scramble") << Script([](Session& s) {
        ScriptedRandom random({true, true, false});
        s.scrambleFromText("3", random);
        QCOMPARE(s.log().lastEntryRow(), 5);
    }) << false;
    QTest::newRow("open move data") << Script([](Session& s) {
        QVERIFY(!testsession::loadMoveDataText(s, "2X2 1\r\n4 LT\r\n3 UP\r\n"));
    }) << false;
    // The third line stops the load with an exception. Even then a new game must have begun from
    // the net as it stands, with a count of 0.
    QTest::newRow("open move data stopping at a bad entry") << Script([](Session& s) {
        QCOMPARE(coretest::zelvoErrorOf([&] { testsession::loadMoveDataText(s, "2X2 1\r\n4 LT\r\n9 UP\r\n"); }),
                 QStringLiteral("Grid index out of range"));
    }) << false;
    // The load answers with a message because there is nothing to replay, but it still replaces
    // the game in progress with one at the start layout.
    QTest::newRow("open move data, header alone") << Script([](Session& s) {
        QVERIFY(testsession::loadMoveDataText(s, "2X2 1\r\n"));
    }) << true;
    QTest::newRow("challenge") << Script([](Session& s) { s.startChallenge(movesOf(kThreeMoves)); }) << false;
}

void TestGame::gameBegins() {
    QFETCH(Script, command);
    QFETCH(bool, beginsAtStart);
    Session s;
    // A game in progress, which the command replaces (the program start
    // row keeps it: it checks the session as constructed).
    if (QTest::currentDataTag() != QByteArray("program start")) {
        // Two moves are made first so that a count of 0 afterwards shows that the command began a
        // new game.
        shiftMove(s, {3, MoveDirection::Left});
        shiftMove(s, {4, MoveDirection::Up});
        QCOMPARE(s.game().moves(), 2);
    }
    command(s);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.game().moves(), 0);
    QCOMPARE(verdictText(s.game().lastMove()), verdictText(Verdict::None));
    QVERIFY(s.game().startNet() == s.net());
    QCOMPARE(s.net() == DefaultNet, beginsAtStart);
    QCOMPARE(s.game().shortest().value_or(-1), searchDistance(s.net()));
    // Holds for the rows at the start layout too: a game that began there has had nothing to
    // solve.
    QVERIFY(!s.game().solved());
}

// --- Distance and helpful moves ----------------------------------------------------

void TestGame::distanceMatchesSearch_data() {
    QTest::addColumn<Net>("net");
    QTest::addColumn<int>("distance");  // the search's
    // Whether the search also finds the helpful moves (every row does).
    QTest::addColumn<bool>("checkHelpful");
    QTest::newRow("start") << DefaultNet << 0 << true;
    // The fixed seed gives the same 36 sampled nets on each run, two for each distance from 1 to
    // 18.
    std::mt19937 engine(20261215u);
    for (int d = 1; d <= kFarthest; ++d) {
        for (int k = 0; k < 2; ++k) {
            const auto bits = fairBits(static_cast<unsigned>(engine()));
            std::size_t next = 0;
            // The sampler takes its bits one by one from this net's own sequence. The row's
            // expected distance is then measured by the search and not taken from d.
            const Net net = applyMoves(DefaultNet, randomPositionAtDistance(d, [&] { return bits[next++]; }));
            QTest::addRow("%d moves, net %d", d, k + 1) << net << searchDistance(net) << true;
        }
    }
    int n = 0;
    for (const std::string_view hard : kHardestScrambles) {
        const Net net = applyMoves(DefaultNet, *reference::parseMoves(hard));
        QTest::addRow("18 moves, hardest %d", ++n) << net << searchDistance(net) << true;
    }
}

void TestGame::distanceMatchesSearch() {
    QFETCH(Net, net);
    QFETCH(int, distance);
    QFETCH(bool, checkHelpful);
    // A failed search gives -1, the same value that stands for a missing distance below, so it has
    // to be ruled out before the comparisons.
    QVERIFY(distance >= 0);
    // The tag prefix covers the sampled nets at 18 as well as the hardest ones, and both must
    // really be that far away.
    if (QByteArray(QTest::currentDataTag()).startsWith("18 moves")) QCOMPARE(distance, kFarthest);
    Session s;
    // Setting the net also begins a game there, which is why the shortest way equals the distance
    // two lines on.
    testsession::setNet(s, net);
    QCOMPARE(s.game().distance().value_or(-1), distance);
    QCOMPARE(s.game().shortest().value_or(-1), distance);
    const QString helpful = movesText(s.game().helpfulMoves());
    if (checkHelpful) QCOMPARE(helpful, movesText(searchHelpful(net, distance)));
    // Every move changes the distance by one: none helps at the start, and
    // from the farthest nets every one does.
    if (distance == 0) QCOMPARE(helpful, QString());
    if (distance == kFarthest) QCOMPARE(int(s.game().helpfulMoves().size()), 8);
}

// --- Challenges ----------------------------------------------------------------------

void TestGame::challengeAtEveryDistance_data() {
    QTest::addColumn<int>("distance");
    for (int d = 1; d <= kFarthest; ++d) QTest::addRow("%d", d) << d;
}

void TestGame::challengeAtEveryDistance() {
    QFETCH(int, distance);
    Session s;
    // A game in progress with a logged move and the current cell off the rings.
    shiftMove(s, {3, MoveDirection::Left});
    s.setCurrent({5, 1});
    ScriptedRandom random(fairBits(20261215u + static_cast<unsigned>(distance)));
    randomPositionAtDistance(s, distance, random);
    // The bits are scripted, so the reseeding is counted instead: one challenge asks for it
    // exactly once.
    QCOMPARE(random.reseeds, 1);
    // The shift made above was logged, so an empty log shows that the challenge cleared it and did
    // not log its own set-up moves.
    QCOMPARE(s.log().lastEntryRow(), 0);
    // The set-up must not move the current cell, not even from a place off the rings.
    QCOMPARE(coretest::cellText(s.current()), coretest::cellText({5, 1}));
    QCOMPARE(searchDistance(s.net()), distance);
    QVERIFY(s.game().inChallenge());
    // As many set-up moves as the distance, leading from the start layout to this net, make the
    // set-up a shortest way.
    QCOMPARE(int(s.game().challengeSetup().size()), distance);
    QVERIFY(applyMoves(DefaultNet, s.game().challengeSetup()) == s.net());
    QCOMPARE(s.game().moves(), 0);
    QCOMPARE(s.game().shortest().value_or(-1), distance);
    QVERIFY(!testsession::canRedo(s));
}

void TestGame::challengeEnds_data() {
    QTest::addColumn<Script>("command");
    QTest::addColumn<bool>("stillChallenge");
    QTest::newRow("reset cube") << Script([](Session& s) { s.resetCube(); }) << false;
    QTest::newRow("scramble") << Script([](Session& s) {
        ScriptedRandom random({false});
        s.scrambleFromText("1", random);
    }) << false;
    QTest::newRow("open move data")
        << Script([](Session& s) { testsession::loadMoveDataText(s, "2X2 1\r\n4 LT\r\n"); }) << false;
    // The challenge is replaced, not kept: the net changes, so the test skips its check of the
    // move count for this row.
    QTest::newRow("another challenge") << Script([](Session& s) { s.startChallenge(movesOf("3 LT")); }) << true;
    // A refusal can come as a returned message, as here, or as an exception, as in the next two
    // rows. Either way the challenge and its count must survive.
    QTest::newRow("open of a style file, refused") << Script([](Session& s) {
        QCOMPARE(QString::fromStdString(testsession::loadMoveDataText(s, "z\r\nFFFFFF\r\n").value_or("")),
                 QStringLiteral("Invalid file"));
    }) << true;
    QTest::newRow("open of a missing file, refused") << Script([](Session& s) {
        QVERIFY(!coretest::zelvoErrorOf([&] { s.openMoveData("/nonexistent/zelvo/game.ZEL"); }).isEmpty());
    }) << true;
    QTest::newRow("open of an empty text, refused") << Script([](Session& s) {
        QVERIFY(!coretest::zelvoErrorOf([&] { testsession::loadMoveDataText(s, ""); }).isEmpty());
    }) << true;
    QTest::newRow("clear") << Script([](Session& s) { s.clearMoveLog(); }) << true;
    QTest::newRow("face colour") << Script([](Session& s) { s.setFaceColor(2, 0x123456); }) << true;
    QTest::newRow("style") << Script([](Session& s) { testsession::loadStyleText(s, "z\r\n1 2 3 4 5 6\r\n"); }) << true;
    // Undo all also takes back the shift the test made before the command, so the net ends at the
    // challenge itself and the count is not checked for this row.
    QTest::newRow("shifts, undo, redo") << Script([](Session& s) {
        shiftMove(s, {3, MoveDirection::Down});
        s.undoLast();
        s.redo();
        s.undoAll();
    }) << true;
}

void TestGame::challengeEnds() {
    QFETCH(Script, command);
    QFETCH(bool, stillChallenge);
    Session s;
    startThreeMoveChallenge(s);
    // One move is on the count before the command, so a game begun anew by mistake would show 0
    // instead of 1.
    shiftMove(s, {3, MoveDirection::Left});
    const Net net = s.net();
    command(s);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.game().inChallenge(), stillChallenge);
    // A command that leaves the challenge alone leaves its game alone too.
    if (stillChallenge && s.net() == net) QCOMPARE(s.game().moves(), 1);
}

void TestGame::undoAllReturnsToTheChallenge_data() {
    QTest::addColumn<int>("moves");
    QTest::newRow("no moves") << 0;
    QTest::newRow("3 moves") << 3;
    QTest::newRow("55 moves") << 55;
}

void TestGame::undoAllReturnsToTheChallenge() {
    QFETCH(int, moves);
    Session s;
    ScriptedRandom random(fairBits(7u));
    randomPositionAtDistance(s, 6, random);
    const Net challenge = s.net();
    std::mt19937 engine(11u);
    std::vector<SolverMove> made;
    for (int i = 0; i < moves; ++i) {
        made.push_back(reference::kMoves[engine() % reference::kMoves.size()]);
        shiftMove(s, made.back());
    }
    QVERIFY(applyMoves(challenge, made) == s.net());
    s.undoAll();
    // The log holds the first 49 moves: undo all takes back those, last
    // first, after every move made.
    std::vector<SolverMove> expected = made;
    // With 55 moves this runs from index 48 down to 0, so the last six moves, which the log never
    // took, stay in the net. With 3 moves it runs from 2 down to 0 and cancels them all.
    for (int i = std::min(moves, kLogCapacity) - 1; i >= 0; --i)
        expected.push_back(reference::inverseMove(made[static_cast<std::size_t>(i)]));
    QVERIFY2(applyMoves(challenge, expected) == s.net(), qPrintable(coretest::netText(s.net())));
    // Each entry taken back counts as a move: 55 + 49 = 104, or 3 + 3 = 6.
    QCOMPARE(s.game().moves(), moves + std::min(moves, kLogCapacity));
    QCOMPARE(s.log().lastEntryRow(), 0);
    QVERIFY(s.game().inChallenge());
    if (moves <= kLogCapacity) QVERIFY(s.net() == challenge);
}

void TestGame::savedChallengeReplays_data() {
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("lines");  // -1: a shortest way to the net on screen

    QTest::newRow("no moves") << 5 << 0 << false << 6;
    // One header line, 5 set-up moves and 4 logged moves make 10.
    QTest::newRow("with moves") << 5 << 4 << false << 10;
    // 9 set-up moves and 40 logged ones are exactly 49 entries, the most that is still written
    // move by move; the header makes 50 lines.
    QTest::newRow("49 lines") << 9 << 40 << false << 50;
    // 18 + 40 = 58 entries are too many, so a shortest way to the net is saved in place of the
    // moves made.
    QTest::newRow("past 49 lines") << 18 << 40 << false << -1;
    // The log took only 49 of the 60 moves, so set-up and log together no longer lead to the net.
    QTest::newRow("past 49 log entries") << 4 << 60 << false << -1;
    // Clearing the log loses the three moves made, so the file has to be worked out from the net.
    QTest::newRow("after clear") << 7 << 3 << true << -1;
    QTest::newRow("after clear, no moves") << 7 << 0 << true << -1;
}

void TestGame::savedChallengeReplays() {
    QFETCH(int, distance);
    QFETCH(int, moves);
    QFETCH(bool, clear);
    QFETCH(int, lines);
    Session s;
    ScriptedRandom random(fairBits(99u + static_cast<unsigned>(distance)));
    randomPositionAtDistance(s, distance, random);
    std::mt19937 engine(5u);
    for (int i = 0; i < moves; ++i) shiftMove(s, reference::kMoves[engine() % reference::kMoves.size()]);
    if (clear) s.clearMoveLog();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("challenge.ZEL"));
    // Saving answers with a message on success as well, so the text has to be compared, not just
    // its presence.
    QCOMPARE(QString::fromStdString(s.saveMoveData(path.toStdString()).value_or("")),
             QStringLiteral("File(Zelvo data) was saved"));
    const std::string text = testfiles::readBytes(path).toStdString();
    QVERIFY(text.starts_with("2X2 1\r\n"));
    if (lines >= 0) {
        QCOMPARE(lineCount(text), lines);
        // The set-up moves, then the log's entries.
        std::string expected = "2X2 1\r\n";
        for (const SolverMove& m : s.game().challengeSetup()) expected += formatSolution({m}) + "\r\n";
        for (int r = 1; r <= s.log().lastEntryRow(); ++r)
            expected += s.log().cell(r, LogColumn::Index) + " " + s.log().cell(r, LogColumn::Direction) + "\r\n";
        QCOMPARE(QString::fromStdString(text), QString::fromStdString(expected));
    } else {
        QVERIFY(lineCount(text) - 1 <= kFarthest);
        // The header is not a move. The number of moves must equal the search's distance, so a
        // longer way to the same net would fail.
        QCOMPARE(lineCount(text) - 1, searchDistance(s.net()));
    }

    // A fresh session, whose current cell is elsewhere, replays it.
    Session fresh;
    fresh.setCurrent({0, 2});
    const auto message = fresh.openMoveData(path.toStdString());
    QVERIFY2(fresh.net() == s.net(), qPrintable(coretest::netText(fresh.net())));
    QCOMPARE(message.has_value(), lineCount(text) == 1);  // the header alone: "No data found"
    // The file holds plain moves and does not mark a challenge: opening it begins an ordinary game
    // at the net it leads to.
    QVERIFY(!fresh.game().inChallenge());
    QCOMPARE(fresh.game().moves(), 0);
}

void TestGame::saveOutsideChallengesIsUnchanged() {
    Session s;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.ZEL"));
    // With no challenge and an empty log there is nothing to write, and the refusal must not leave
    // an empty file behind.
    QCOMPARE(QString::fromStdString(s.saveMoveData(path.toStdString()).value_or("")),
             QStringLiteral("No data to save"));
    QVERIFY(!QFile::exists(path));
    // After a challenge ends, the log alone is saved again.
    startThreeMoveChallenge(s);
    // The reset ends the challenge, so none of its three set-up moves may appear in the file
    // below.
    s.resetCube();
    shiftMove(s, {4, MoveDirection::Left});
    shiftMove(s, {3, MoveDirection::Down});
    QVERIFY(s.saveMoveData(path.toStdString()));
    QCOMPARE(testfiles::readBytes(path), QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n"));
}

// --- Solved --------------------------------------------------------------------------

void TestGame::solvedLine_data() {
    QTest::addColumn<Script>("play");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("shortest");

    const auto challenge = [](Session& s) { s.startChallenge(movesOf(kThreeMoves)); };
    // The set-up 4 LT, 3 UP, 4 DN taken back from its end, each move turned round.
    const auto byHand = [](Session& s) {
        for (const char* m : {"4 UP", "3 DN", "4 RT"}) shiftMove(s, movesOf(m).front());
    };
    QTest::newRow("hand solve") << Script([=](Session& s) {
        challenge(s);
        byHand(s);
    }) << true << 3 << 3;
    // The detour and its undo count one each, so 2 + 3 = 5 moves against a shortest of 3.
    QTest::newRow("hand solve with a detour") << Script([=](Session& s) {
        challenge(s);
        shiftMove(s, {3, MoveDirection::Left});
        s.undoLast();
        byHand(s);
    }) << true << 5 << 3;
    // The shift leads from 3 to 4, and solving adds four moves: 1 + 4 = 5.
    QTest::newRow("solve cube") << Script([=](Session& s) {
        challenge(s);
        shiftMove(s, {3, MoveDirection::Left});
        QVERIFY(solveCube(s));
    }) << true << 5 << 3;
    QTest::newRow("solve cube after a scramble") << Script([](Session& s) {
        ScriptedRandom random({false, false});
        s.scrambleFromText("2", random);
        QVERIFY(solveCube(s));
    }) << true << 2 << 2;
    // Being solved describes the present net and is not remembered: a fourth move leaves the start
    // layout and ends it.
    QTest::newRow("a move after solving") << Script([=](Session& s) {
        challenge(s);
        byHand(s);
        shiftMove(s, {3, MoveDirection::Up});
    }) << false << 4 << 3;
    // Opening begins the game two moves away with the file's entries in the log. Undoing them
    // reaches the start layout, which counts as solving in 2 moves.
    QTest::newRow("undo all back to the start of an opened game") << Script([](Session& s) {
        testsession::loadMoveDataText(s, "2X2 1\r\n4 LT\r\n3 UP\r\n");
        s.undoAll();
    }) << true << 2 << 2;
    // The net is back at the start layout after 2 moves, but the game began there with a shortest
    // way of 0, so it is not solved.
    QTest::newRow("game began solved, move and back") << Script([](Session& s) {
        shiftMove(s, {3, MoveDirection::Left});
        shiftMove(s, {3, MoveDirection::Right});
    }) << false << 2 << 0;
    QTest::newRow("game began solved, undo") << Script([](Session& s) {
        shiftMove(s, {4, MoveDirection::Up});
        s.undoLast();
    }) << false << 2 << 0;
    QTest::newRow("reset after a challenge") << Script([=](Session& s) {
        challenge(s);
        s.resetCube();
    }) << false << 0 << 0;
}

void TestGame::solvedLine() {
    QFETCH(Script, play);
    QFETCH(bool, solved);
    QFETCH(int, moves);
    QFETCH(int, shortest);
    Session s;
    play(s);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.game().solved(), solved);
    QCOMPARE(s.game().moves(), moves);
    QCOMPARE(s.game().shortest().value_or(-1), shortest);
    // Solved has to agree with the rest of the game's answers: the start layout, distance 0 and no
    // helpful move left.
    if (solved) {
        QVERIFY(s.net() == DefaultNet);
        QCOMPARE(s.game().distance().value_or(-1), 0);
        QVERIFY(s.game().helpfulMoves().empty());
    }
}

// Runs under a QCoreApplication, since the session and its game need no window.
QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
