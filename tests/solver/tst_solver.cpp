// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against reference breadth-first searches (reference.h), which
// share no code or tables with it.
//
// A solution of length L is proven shortest when (1) applying it with
// ringStep gives DefaultNet, so L moves suffice, and (2) the reference search
// finds no way to solve even just the even cells in L - 1 moves.
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>

#include "hardest_nets.h"
#include "model/net.h"
#include "reference.h"
#include "solver/solver.h"

using namespace zelvo;
using reference::applyMoves;

namespace {

constexpr int kDeepest = 18;
constexpr int kNetsPerDepth = 3;
// Arrangements within this many moves of the start are stored (about 3
// million); a net L moves deep then needs a search of L - 10 moves from it.
constexpr int kGoalRadius = 9;

Net swapped(Net net, int r1, int c1, int r2, int c2) {
    std::swap(net[std::size_t(r1)][std::size_t(c1)], net[std::size_t(r2)][std::size_t(c2)]);
    return net;
}

Net withCell(Net net, int row, int col, CellCode code) {
    net[std::size_t(row)][std::size_t(col)] = code;
    return net;
}

Net scrambled(const char* moves) { return applyMoves(DefaultNet, *reference::parseMoves(moves)); }

std::vector<SolverMove> randomMoves(std::mt19937& rng, int count) {
    std::vector<SolverMove> moves;
    std::uniform_int_distribution<std::size_t> pick(0, reference::kMoves.size() - 1);
    for (int i = 0; i < count; ++i) moves.push_back(reference::kMoves[pick(rng)]);
    return moves;
}

}  // namespace

Q_DECLARE_METATYPE(zelvo::Net)
Q_DECLARE_METATYPE(zelvo::MoveDirection)

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void lengthsMatchBreadthFirstSearch_data();
    void lengthsMatchBreadthFirstSearch();
    void hardestNetsNeedEighteenMoves_data();
    void hardestNetsNeedEighteenMoves();
    void hardestNetsAreDistinct();

    void unreachableNetsHaveNoSolution_data();
    void unreachableNetsHaveNoSolution();

    void formatsInLogNotation_data();
    void formatsInLogNotation();

    void applySolverMoveTurnsTheNamedRing_data();
    void applySolverMoveTurnsTheNamedRing();
    void applySolverMoveRejectsOtherIndexes_data();
    void applySolverMoveRejectsOtherIndexes();

private:
    void verifyShortest(const Net& net, int expectedLength);

    reference::EvenCells cells_;
    std::unique_ptr<reference::DistanceOracle> oracle_;
    std::map<int, std::vector<Net>> netsByLength_;  // by the solver's answer, verified per row
};

void TestSolver::initTestCase() {
    QVERIFY2(cells_.closed(), "a move mixes even and odd cells");
    oracle_ = std::make_unique<reference::DistanceOracle>(cells_, kGoalRadius);
    QCOMPARE(oracle_->ballSize(), std::size_t{3024324});

    // Nets of every length: random scrambles give up to 15 moves; the three
    // deepest lengths are rare, so those come from the hardest nets and a few
    // random moves after them.
    std::mt19937 rng(20240615);
    auto collect = [&](const Net& net) {
        const auto solution = solveNet(net);
        QVERIFY(solution.has_value());
        auto& bucket = netsByLength_[int(solution->size())];
        if (bucket.size() < std::size_t(kNetsPerDepth)) bucket.push_back(net);
    };
    std::uniform_int_distribution<int> length(0, 30);
    for (int i = 0; i < 3000; ++i) collect(applyMoves(DefaultNet, randomMoves(rng, length(rng))));
    // Every net 18 moves deep is one of the hardest: take some at random.
    std::vector<Net> hardest;
    for (const std::string_view hard : kHardestScrambles) hardest.push_back(applyMoves(DefaultNet, *reference::parseMoves(hard)));
    std::shuffle(hardest.begin(), hardest.end(), rng);
    std::uniform_int_distribution<int> extra(1, 3);
    for (const Net& net : hardest) {
        collect(net);
        collect(applyMoves(net, randomMoves(rng, extra(rng))));
    }
}

void TestSolver::verifyShortest(const Net& net, int expectedLength) {
    const auto solution = solveNet(net);
    QVERIFY(solution.has_value());
    QCOMPARE(int(solution->size()), expectedLength);
    QVERIFY2(applyMoves(net, *solution) == DefaultNet, qPrintable(QString::fromStdString(formatSolution(*solution))));
    if (expectedLength > 0) {
        const std::optional<int> shorter = oracle_->distanceIfAtMost(net, expectedLength - 1);
        QVERIFY2(!shorter, qPrintable(QString("breadth-first search solves it in %1").arg(shorter.value_or(-1))));
    }
}

void TestSolver::lengthsMatchBreadthFirstSearch_data() {
    QTest::addColumn<int>("depth");
    for (int d = 0; d <= kDeepest; ++d) QTest::addRow("%d moves", d) << d;
}

void TestSolver::lengthsMatchBreadthFirstSearch() {
    QFETCH(int, depth);
    const std::vector<Net>& nets = netsByLength_[depth];
    QCOMPARE(int(nets.size()), kNetsPerDepth);
    for (const Net& net : nets) {
        verifyShortest(net, depth);
        if (QTest::currentTestFailed()) return;
        // Within the stored ball the reference search knows the distance outright.
        if (depth <= kGoalRadius) QCOMPARE(oracle_->distanceIfAtMost(net, depth).value_or(-1), depth);
    }
}

void TestSolver::hardestNetsNeedEighteenMoves_data() {
    QTest::addColumn<Net>("net");
    int n = 0;
    for (const std::string_view hard : kHardestScrambles) {
        const auto moves = reference::parseMoves(hard);
        QVERIFY(moves.has_value());
        QTest::addRow("hardest %d", ++n) << applyMoves(DefaultNet, *moves);
    }
}

void TestSolver::hardestNetsNeedEighteenMoves() {
    QFETCH(Net, net);
    verifyShortest(net, kDeepest);
}

void TestSolver::hardestNetsAreDistinct() {
    std::set<Net> nets;
    for (const std::string_view hard : kHardestScrambles) nets.insert(applyMoves(DefaultNet, *reference::parseMoves(hard)));
    QCOMPARE(nets.size(), std::size_t{24});
}

void TestSolver::unreachableNetsHaveNoSolution_data() {
    QTest::addColumn<Net>("net");
    // (0,2) and (1,3) are even cells holding 11 and 41; (0,3) and (1,2) are
    // odd cells holding 21 and 31.
    const Net scramble = scrambled("4 LT, 3 UP, 3 DN, 4 DN, 3 LT, 4 UP, 3 RT");
    QTest::newRow("all zero") << Net{};
    QTest::newRow("start code also outside the cross") << withCell(DefaultNet, 0, 0, 12);
    QTest::newRow("non-zero cell outside the cross") << withCell(DefaultNet, 7, 5, 1);
    QTest::newRow("zero on the cross") << withCell(DefaultNet, 2, 2, 0);
    QTest::newRow("unknown code on the cross") << withCell(DefaultNet, 2, 2, 51);
    QTest::newRow("repeated code") << withCell(DefaultNet, 2, 2, 23);
    QTest::newRow("even sticker on an odd cell") << swapped(DefaultNet, 0, 2, 0, 3);
    QTest::newRow("same colour, numbers swapped, even cells") << swapped(DefaultNet, 0, 2, 1, 3);
    QTest::newRow("same colour, numbers swapped, odd cells") << swapped(DefaultNet, 0, 3, 1, 2);
    QTest::newRow("scrambled, then two even cells swapped") << swapped(scramble, 2, 0, 3, 1);
    QTest::newRow("scrambled, then two odd cells swapped") << swapped(scramble, 2, 1, 3, 0);
    QTest::newRow("scrambled, odd cells of another scramble")
        << [&] {
               // Even cells as in one scramble, odd cells as in another.
               Net net = scramble;
               const Net other = scrambled("3 UP, 4 LT");
               for (int r = 0; r < kNetRows; ++r)
                   for (int c = 0; c < kNetCols; ++c)
                       if ((r + c) % 2 != 0) net[std::size_t(r)][std::size_t(c)] = other[std::size_t(r)][std::size_t(c)];
               return net;
           }();
}

void TestSolver::unreachableNetsHaveNoSolution() {
    QFETCH(Net, net);
    QCOMPARE(solveNet(net).has_value(), false);
}

void TestSolver::formatsInLogNotation_data() {
    QTest::addColumn<QString>("moves");  // parsed by the reference parser
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << "" << "";
    QTest::newRow("one") << "3 LT" << "3 LT";
    QTest::newRow("three") << "4 LT, 3 UP, 3 DN" << "4 LT, 3 UP, 3 DN";
    QTest::newRow("every direction") << "4 RT, 3 DN, 3 LT, 4 UP" << "4 RT, 3 DN, 3 LT, 4 UP";
}

void TestSolver::formatsInLogNotation() {
    QFETCH(QString, moves);
    QFETCH(QString, text);
    const auto parsed = reference::parseMoves(moves.toStdString());
    QVERIFY(parsed.has_value());
    QCOMPARE(QString::fromStdString(formatSolution(*parsed)), text);
}

void TestSolver::applySolverMoveTurnsTheNamedRing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<MoveDirection>("direction");
    QTest::addColumn<int>("row");  // a cell of the turned ring...
    QTest::addColumn<int>("col");
    QTest::addColumn<CellCode>("code");  // ...and the code it receives
    // Left takes the code from two cells to the right, up from two below.
    QTest::newRow("3 LT") << 3 << MoveDirection::Left << 2 << 0 << CellCode{13};
    QTest::newRow("3 RT") << 3 << MoveDirection::Right << 2 << 2 << CellCode{12};
    QTest::newRow("4 LT") << 4 << MoveDirection::Left << 3 << 0 << CellCode{33};
    QTest::newRow("4 RT") << 4 << MoveDirection::Right << 3 << 2 << CellCode{32};
    QTest::newRow("3 UP") << 3 << MoveDirection::Up << 0 << 2 << CellCode{13};
    QTest::newRow("3 DN") << 3 << MoveDirection::Down << 2 << 2 << CellCode{11};
    QTest::newRow("4 UP") << 4 << MoveDirection::Up << 0 << 3 << CellCode{23};
    QTest::newRow("4 DN") << 4 << MoveDirection::Down << 2 << 3 << CellCode{21};
}

void TestSolver::applySolverMoveTurnsTheNamedRing() {
    QFETCH(int, index);
    QFETCH(MoveDirection, direction);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(CellCode, code);
    Net net = DefaultNet;
    applySolverMove(net, {index, direction});
    QCOMPARE(net[std::size_t(row)][std::size_t(col)], code);
    QVERIFY(net == applyMoves(DefaultNet, {{index, direction}}));
}

void TestSolver::applySolverMoveRejectsOtherIndexes_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0;
    QTest::newRow("2") << 2;
    QTest::newRow("5") << 5;
}

void TestSolver::applySolverMoveRejectsOtherIndexes() {
    QFETCH(int, index);
    Net net = DefaultNet;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, applySolverMove(net, {index, MoveDirection::Up}));
    QVERIFY(net == DefaultNet);
}

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
