// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice-position sampler: uniform over all nets, uniform at each
// distance, and every distance exact by the reference search (reference.h),
// which shares no code or tables with the solver.
//
// Uniformity is judged by chi-square tests at the 0.001 level with fixed
// seeds, so each run is the same; bins expecting fewer than 5 draws are
// pooled with their neighbours.
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

#include "hardest_nets.h"
#include "model/net.h"
#include "reference.h"
#include "solver/sampler.h"
#include "solver/solver.h"

using namespace zelvo;
using reference::applyMoves;

namespace {

// Nets at each distance 0..18 from the start layout (a full breadth-first
// census, see hardest_nets.h).
constexpr std::array<double, 19> kNetsAtDistance = {
    1,        8,        44,        232,       1162,      5584,     26248,  120600, 538629, 2331816,
    9675368,  36745582, 111184164, 184092916, 118021844, 16203512, 53316,  550,    24};
constexpr double kAllNets = 479001600;  // 12!
constexpr double kSignificance = 0.001;
constexpr int kRandomPositionDraws = 20000;
// Stored ball of the reference search; a net L moves deep needs a search of
// L - 9 moves from it.
constexpr int kGoalRadius = 9;

std::function<bool()> seededBits(std::uint64_t seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return ((*engine)() >> 63) != 0; };
}

// Q(a, x), the regularised upper incomplete gamma function: a series below
// a + 1, a continued fraction (modified Lentz) above.
double upperGammaQ(double a, double x) {
    if (x <= 0) return 1.0;
    const double logPrefix = a * std::log(x) - x - std::lgamma(a);
    if (x < a + 1) {
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < 10000 && term > sum * 1e-16; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1 - sum * std::exp(logPrefix);
    }
    constexpr double kTiny = 1e-300;
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-16) break;
    }
    return std::exp(logPrefix) * h;
}

// Probability that a chi-square variable with `df` degrees of freedom is at
// least `statistic`.
double chiSquareTail(double statistic, int df) { return upperGammaQ(df / 2.0, statistic / 2.0); }

struct ChiSquare {
    double statistic = 0;
    int df = 0;
    double pValue() const { return chiSquareTail(statistic, df); }
    QString text() const { return QString("chi-square %1, %2 df, p = %3").arg(statistic).arg(df).arg(pValue()); }
};

// Bins taken in order and merged until each expects at least 5 draws; a
// short remainder joins the last bin.
ChiSquare pooledChiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
    std::vector<std::pair<double, double>> bins;  // observed, expected
    std::pair<double, double> open{0, 0};
    for (std::size_t i = 0; i < observed.size(); ++i) {
        open.first += observed[i];
        open.second += expected[i];
        if (open.second >= 5) {
            bins.push_back(open);
            open = {0, 0};
        }
    }
    if (open.second > 0 || open.first > 0) {
        if (bins.empty()) bins.push_back(open);
        else {
            bins.back().first += open.first;
            bins.back().second += open.second;
        }
    }
    ChiSquare result;
    for (const auto& [o, e] : bins) result.statistic += (o - e) * (o - e) / e;
    result.df = int(bins.size()) - 1;
    return result;
}

std::vector<SolverMove> inverted(const std::vector<SolverMove>& moves) {
    std::vector<SolverMove> out;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) out.push_back(reference::inverseMove(*it));
    return out;
}

}  // namespace

class TestSampler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void chiSquareTailMatchesTables_data();
    void chiSquareTailMatchesTables();

    void randomPositionDistancesFollowTheCensus();
    void randomPositionPlacesEachStickerUniformly();
    void randomPositionIsShortest();

    void drawsAtDistanceSpreadEvenly_data();
    void drawsAtDistanceSpreadEvenly();
    void drawsAtDistanceAreExactlyThatFar_data();
    void drawsAtDistanceAreExactlyThatFar();

    void rejectsDistancesOutsideOneToEighteen_data();
    void rejectsDistancesOutsideOneToEighteen();
    void stuckRandomSourceGivesAnError_data();
    void stuckRandomSourceGivesAnError();

private:
    reference::EvenCells cells_;
    std::unique_ptr<reference::DistanceOracle> oracle_;
    std::vector<std::vector<SolverMove>> randomPositions_;  // kRandomPositionDraws of them
};

void TestSampler::initTestCase() {
    QVERIFY2(cells_.closed(), "a move mixes even and odd cells");
    QCOMPARE(std::accumulate(kNetsAtDistance.begin(), kNetsAtDistance.end(), 0.0), kAllNets);
    oracle_ = std::make_unique<reference::DistanceOracle>(cells_, kGoalRadius);
    const auto bits = seededBits(20250101);
    for (int i = 0; i < kRandomPositionDraws; ++i) randomPositions_.push_back(randomPosition(bits));
}

void TestSampler::chiSquareTailMatchesTables_data() {
    QTest::addColumn<double>("statistic");
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("tail");
    // Published critical values.
    QTest::newRow("1 df, 0.001") << 10.828 << 1 << 0.001;
    QTest::newRow("10 df, 0.001") << 29.588 << 10 << 0.001;
    QTest::newRow("100 df, 0.001") << 149.449 << 100 << 0.001;
    QTest::newRow("120 df, 0.05") << 146.567 << 120 << 0.05;
    QTest::newRow("4 df, 0.5") << 3.357 << 4 << 0.5;
}

void TestSampler::chiSquareTailMatchesTables() {
    QFETCH(double, statistic);
    QFETCH(int, df);
    QFETCH(double, tail);
    QVERIFY2(std::fabs(chiSquareTail(statistic, df) - tail) < tail * 0.002,
             qPrintable(QString::number(chiSquareTail(statistic, df), 'g', 8)));
}

void TestSampler::randomPositionDistancesFollowTheCensus() {
    std::vector<double> observed(kNetsAtDistance.size(), 0);
    for (const auto& moves : randomPositions_) {
        QVERIFY(moves.size() <= std::size_t(kMaxDistance));
        ++observed[moves.size()];
    }
    std::vector<double> expected;
    for (const double n : kNetsAtDistance) expected.push_back(kRandomPositionDraws * n / kAllNets);
    const ChiSquare test = pooledChiSquare(observed, expected);
    qInfo("%s", qPrintable(test.text()));
    QVERIFY2(test.pValue() > kSignificance, qPrintable(test.text()));
}

// Where each sticker of the even class stands, over the draws: a 12 x 12
// table whose cells all expect draws / 12. Each draw adds a permutation
// matrix, whose deviations from the mean span the 121 dimensions with zero
// row and column sums; by symmetry its covariance there is 1/11 of the
// identity, so 11/12 of the usual sum is chi-square with 121 df.
void TestSampler::randomPositionPlacesEachStickerUniformly() {
    std::array<std::array<double, 12>, 12> table{};
    for (const auto& moves : randomPositions_) {
        const std::optional<std::uint64_t> key = cells_.key(applyMoves(DefaultNet, moves));
        QVERIFY(key.has_value());
        for (int cell = 0; cell < 12; ++cell) ++table[(*key >> (4 * cell)) & 0xF][std::size_t(cell)];
    }
    const double expected = kRandomPositionDraws / 12.0;
    ChiSquare test{0, 121};
    for (const auto& row : table) {
        for (const double o : row) test.statistic += (o - expected) * (o - expected) / expected;
    }
    test.statistic *= 11.0 / 12.0;
    qInfo("%s", qPrintable(test.text()));
    QVERIFY2(test.pValue() > kSignificance, qPrintable(test.text()));
}

// A few draws, each at the distance the reference search finds, and each
// exactly the inverse of the solver's solution of its net.
void TestSampler::randomPositionIsShortest() {
    for (std::size_t i = 0; i < 40; ++i) {
        const auto& moves = randomPositions_[i];
        const Net net = applyMoves(DefaultNet, moves);
        QCOMPARE(oracle_->distanceIfAtMost(net, int(moves.size())).value_or(-1), int(moves.size()));
        QCOMPARE(solveNet(net).value_or(std::vector<SolverMove>{}), inverted(moves));
    }
}

void TestSampler::drawsAtDistanceSpreadEvenly_data() {
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("drawsPerNet");
    QTest::newRow("2 moves, 44 nets") << 2 << 40;
    QTest::newRow("3 moves, 232 nets") << 3 << 25;
    QTest::newRow("18 moves, 24 nets") << 18 << 60;
}

void TestSampler::drawsAtDistanceSpreadEvenly() {
    QFETCH(int, distance);
    QFETCH(int, drawsPerNet);
    const auto netCount = int(kNetsAtDistance[std::size_t(distance)]);
    const int draws = netCount * drawsPerNet;
    const auto bits = seededBits(7000 + std::uint64_t(distance));
    std::map<Net, double> counts;
    for (int i = 0; i < draws; ++i) {
        const auto moves = randomPositionAtDistance(distance, bits);
        QCOMPARE(int(moves.size()), distance);
        ++counts[applyMoves(DefaultNet, moves)];
    }
    QCOMPARE(int(counts.size()), netCount);

    // Every net reached is that far: by the reference search within its
    // stored ball, and for 18 moves as one of the census's deepest nets.
    std::set<Net> deepest;
    for (const std::string_view s : kHardestScrambles) deepest.insert(applyMoves(DefaultNet, *reference::parseMoves(s)));
    for (const auto& [net, count] : counts) {
        if (distance <= kGoalRadius) QCOMPARE(oracle_->distanceIfAtMost(net, distance).value_or(-1), distance);
        else QVERIFY(deepest.count(net) == 1);
    }

    std::vector<double> observed;
    for (const auto& [net, count] : counts) observed.push_back(count);
    const ChiSquare test = pooledChiSquare(observed, std::vector<double>(observed.size(), drawsPerNet));
    QCOMPARE(test.df, netCount - 1);
    qInfo("%s", qPrintable(test.text()));
    QVERIFY2(test.pValue() > kSignificance, qPrintable(test.text()));
}

void TestSampler::drawsAtDistanceAreExactlyThatFar_data() {
    QTest::addColumn<int>("distance");
    for (int d = 1; d <= kMaxDistance; ++d) QTest::addRow("%d moves", d) << d;
}

void TestSampler::drawsAtDistanceAreExactlyThatFar() {
    QFETCH(int, distance);
    const auto bits = seededBits(900 + std::uint64_t(distance));
    for (int i = 0; i < 3; ++i) {
        const auto moves = randomPositionAtDistance(distance, bits);
        QCOMPARE(int(moves.size()), distance);
        const Net net = applyMoves(DefaultNet, moves);
        QCOMPARE(oracle_->distanceIfAtMost(net, distance).value_or(-1), distance);
        QCOMPARE(solveNet(net).value_or(std::vector<SolverMove>{}), inverted(moves));
    }
}

void TestSampler::rejectsDistancesOutsideOneToEighteen_data() {
    QTest::addColumn<int>("distance");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("19") << 19;
}

void TestSampler::rejectsDistancesOutsideOneToEighteen() {
    QFETCH(int, distance);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, randomPositionAtDistance(distance, seededBits(1)));
}

// Sources no fair coin would match: an error, not a hang.
void TestSampler::stuckRandomSourceGivesAnError_data() {
    QTest::addColumn<bool>("bit");
    QTest::addColumn<int>("distance");  // 0: randomPosition
    QTest::newRow("always 1, any net") << true << 0;          // every integer drawn is too big
    QTest::newRow("always 1, 3 moves") << true << 3;          // 4 DN three times is 4 UP
    QTest::newRow("always 0, 12 moves") << false << 12;       // always the start layout
    QTest::newRow("always 1, 17 moves") << true << 17;        // beyond the list's 550 nets
}

void TestSampler::stuckRandomSourceGivesAnError() {
    QFETCH(bool, bit);
    QFETCH(int, distance);
    const std::function<bool()> stuck = [bit] { return bit; };
    if (distance == 0) QVERIFY_THROWS_EXCEPTION(std::runtime_error, randomPosition(stuck));
    else QVERIFY_THROWS_EXCEPTION(std::runtime_error, randomPositionAtDistance(distance, stuck));
}

QTEST_GUILESS_MAIN(TestSampler)
#include "tst_sampler.moc"
