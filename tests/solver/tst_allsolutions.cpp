// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every shortest solution against the tests' own breadth-first search over
// the even cells (reference.h), which shares no code or tables with the
// solver.
//
// The search stores every arrangement within 9 moves of the start with its
// distance and its number of shortest move sequences. Arrangements are
// permutations P (cell -> sticker); a move sequence w applied to P gives
// P o S_w, so the solutions of P are the shortest w with S_w = P^-1, and a net
// 18 moves out has sum over X nine moves out of N(X) * N(X^-1 o P^-1) of them.
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "hardest_nets.h"
#include "model/net.h"
#include "reference.h"
#include "solver/allsolutions.h"
#include "solver/solver.h"

using namespace zelvo;

namespace {

constexpr int kBallRadius = 9;

using Key = std::uint64_t;

int nibble(Key key, int i) { return static_cast<int>((key >> (4 * i)) & 0xF); }

// (a o b)[i] = a[b[i]]
Key compose(Key a, Key b) {
    Key out = 0;
    for (int i = 0; i < 12; ++i) out |= Key(nibble(a, nibble(b, i))) << (4 * i);
    return out;
}

Key inverse(Key a) {
    Key out = 0;
    for (int i = 0; i < 12; ++i) out |= Key(i) << (4 * nibble(a, i));
    return out;
}

// Every arrangement within kBallRadius moves of the start: its distance and
// how many shortest move sequences make it from the start.
class CountingBall {
public:
    explicit CountingBall(const reference::EvenCells& cells) {
        keys_.assign(kSlots, 0);
        counts_.assign(kSlots, 0);
        distances_.assign(kSlots, 0);
        std::vector<Key> layer{cells.solvedKey()};
        add(cells.solvedKey(), 0, 1);
        for (int d = 1; d <= kBallRadius; ++d) {
            std::vector<Key> next;
            for (const Key k : layer) {
                const std::uint32_t walks = counts_[find(k)];
                for (int m = 0; m < 8; ++m) {
                    const Key n = cells.apply(k, m);
                    const std::size_t s = find(n);
                    if (keys_[s] == 0) {
                        add(n, d, walks);
                        next.push_back(n);
                    } else if (distances_[s] == d) {
                        counts_[s] += walks;  // at most 8^9 sequences: fits
                    }
                }
            }
            if (d == kBallRadius) outer_ = next;
            layer.swap(next);
        }
    }

    std::size_t size() const { return size_; }
    // Distance and shortest sequences of `key`, or distance -1 beyond the ball.
    std::pair<int, std::uint64_t> at(Key key) const {
        const std::size_t s = find(key);
        if (keys_[s] == 0) return {-1, 0};
        return {distances_[s], counts_[s]};
    }
    const std::vector<Key>& outer() const { return outer_; }

private:
    static constexpr std::size_t kSlots = std::size_t{1} << 23;

    std::size_t find(Key key) const {
        std::size_t s = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 41);
        while (keys_[s] != 0 && keys_[s] != key) s = (s + 1) & (kSlots - 1);
        return s;
    }
    void add(Key key, int distance, std::uint32_t walks) {
        const std::size_t s = find(key);
        keys_[s] = key;
        distances_[s] = static_cast<std::uint8_t>(distance);
        counts_[s] = walks;
        ++size_;
    }

    std::vector<Key> keys_;  // 0: empty (no arrangement has key 0)
    std::vector<std::uint32_t> counts_;
    std::vector<std::uint8_t> distances_;
    std::vector<Key> outer_;  // the arrangements exactly kBallRadius moves out
    std::size_t size_ = 0;
};

using Solution = std::vector<int>;  // indexes into reference::kMoves

// Every shortest solution of `key`, distance `d` <= kBallRadius, by a walk
// that steps to arrangements one closer in the ball.
void collect(const reference::EvenCells& cells, const CountingBall& ball, Key key, int d, Solution& path,
             std::vector<Solution>& out) {
    if (d == 0) {
        out.push_back(path);
        return;
    }
    for (int m = 0; m < 8; ++m) {
        const Key next = cells.apply(key, m);
        if (ball.at(next).first != d - 1) continue;
        path.push_back(m);
        collect(cells, ball, next, d - 1, path, out);
        path.pop_back();
    }
}

Solution indexesOf(const std::vector<SolverMove>& moves) {
    Solution out;
    for (const SolverMove& m : moves) {
        const auto it = std::find(reference::kMoves.begin(), reference::kMoves.end(), m);
        out.push_back(it == reference::kMoves.end() ? -1 : static_cast<int>(it - reference::kMoves.begin()));
    }
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(zelvo::Net)

class TestAllSolutions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void matchesSearchNearTheStart_data();
    void matchesSearchNearTheStart();
    void countsMatchSearchEighteenOut_data();
    void countsMatchSearchEighteenOut();

    void solvedNetHasOneEmptySolution();
    void unreachableNetHasNone();

private:
    reference::EvenCells cells_;
    std::unique_ptr<CountingBall> ball_;
    std::vector<Key> outerInverses_;  // of ball_->outer(), in its order
};

void TestAllSolutions::initTestCase() {
    QVERIFY(cells_.closed());
    ball_ = std::make_unique<CountingBall>(cells_);
    QCOMPARE(ball_->size(), std::size_t{3024324});
    QCOMPARE(ball_->outer().size(), std::size_t{2331816});
    outerInverses_.reserve(ball_->outer().size());
    for (const Key x : ball_->outer()) outerInverses_.push_back(inverse(x));
}

// Four nets at each distance 1..8 from random move sequences, each with the
// list cut at 1,000 and, for one of them, at 3.
void TestAllSolutions::matchesSearchNearTheStart_data() {
    QTest::addColumn<Net>("net");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("limit");
    std::mt19937 rng(2112);
    std::uniform_int_distribution<std::size_t> pick(0, 7);
    for (int d = 1; d <= 8; ++d) {
        int found = 0;
        while (found < 4) {
            Net net = DefaultNet;
            for (int i = 0; i < d + 4; ++i) reference::applyMove(net, reference::kMoves[pick(rng)]);
            if (ball_->at(*cells_.key(net)).first != d) continue;
            const int limit = found == 3 ? 3 : static_cast<int>(kListedSolutionLimit);
            QTest::addRow("distance %d, net %d", d, found + 1) << net << d << limit;
            ++found;
        }
    }
}

void TestAllSolutions::matchesSearchNearTheStart() {
    QFETCH(Net, net);
    QFETCH(int, distance);
    QFETCH(int, limit);
    const Key key = *cells_.key(net);
    QCOMPARE(ball_->at(key).first, distance);

    std::vector<Solution> expected;
    Solution path;
    collect(cells_, *ball_, key, distance, path, expected);
    std::sort(expected.begin(), expected.end());
    QVERIFY(!expected.empty());

    const std::optional<ShortestSolutions> all = allShortestSolutions(net, static_cast<std::size_t>(limit));
    QVERIFY(all.has_value());
    QCOMPARE(all->length, distance);
    QCOMPARE(all->count, static_cast<std::uint64_t>(expected.size()));
    QCOMPARE(countShortestSolutions(net)->count, all->count);

    const std::size_t listed = std::min(expected.size(), static_cast<std::size_t>(limit));
    QCOMPARE(all->first.size(), listed);
    for (std::size_t i = 0; i < listed; ++i) {
        // Each is a real solution of the whole net, and the i-th in order.
        QCOMPARE(reference::applyMoves(net, all->first[i]), DefaultNet);
        QCOMPARE(indexesOf(all->first[i]), expected[i]);
    }
}

void TestAllSolutions::countsMatchSearchEighteenOut_data() {
    QTest::addColumn<Net>("net");
    for (std::size_t i = 0; i < kHardestScrambles.size(); ++i) {
        QTest::addRow("hardest %zu", i + 1)
            << reference::applyMoves(DefaultNet, *reference::parseMoves(kHardestScrambles[i]));
    }
}

void TestAllSolutions::countsMatchSearchEighteenOut() {
    QFETCH(Net, net);
    const Key wanted = inverse(*cells_.key(net));  // S_w of every solution w
    std::uint64_t expected = 0;
    const std::vector<Key>& outer = ball_->outer();
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const auto [d, rest] = ball_->at(compose(outerInverses_[i], wanted));
        if (d == kBallRadius) expected += ball_->at(outer[i]).second * rest;
    }
    QVERIFY(expected > 0);

    const std::optional<ShortestSolutions> all = allShortestSolutions(net);
    QVERIFY(all.has_value());
    QCOMPARE(all->length, 18);
    QCOMPARE(all->count, expected);
    QCOMPARE(all->first.size(), kListedSolutionLimit);
    for (std::size_t i = 0; i < all->first.size(); ++i) {
        QCOMPARE(reference::applyMoves(net, all->first[i]), DefaultNet);
        if (i > 0) QVERIFY(indexesOf(all->first[i - 1]) < indexesOf(all->first[i]));
    }
}

void TestAllSolutions::solvedNetHasOneEmptySolution() {
    const std::optional<ShortestSolutions> all = allShortestSolutions(DefaultNet);
    QVERIFY(all.has_value());
    QCOMPARE(all->length, 0);
    QCOMPARE(all->count, std::uint64_t{1});
    QCOMPARE(all->first.size(), std::size_t{1});
    QVERIFY(all->first.front().empty());
}

void TestAllSolutions::unreachableNetHasNone() {
    Net net = DefaultNet;
    std::swap(net[2][2], net[3][3]);  // two stickers exchanged: no move sequence does that
    QVERIFY(!allShortestSolutions(net).has_value());
    QVERIFY(!countShortestSolutions(net).has_value());
}

QTEST_GUILESS_MAIN(TestAllSolutions)
#include "tst_allsolutions.moc"
