// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "model/rings.h"

namespace zelvo::reference {
namespace {

std::size_t sz(int i) { return static_cast<std::size_t>(i); }

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

// An index of 3 selects the first ring of its pair and any other index the second, so callers must
// pass only 3 or 4. Nothing is checked here.
void applyMove(Net& net, SolverMove move) {
    const int coordinate = move.index - 1;
    const bool rowMove = move.direction == MoveDirection::Left || move.direction == MoveDirection::Right;
    const Ring& ring = rowMove ? (coordinate == 2 ? kRowRing2 : kRowRing3)
                               : (coordinate == 2 ? kColRing2 : kColRing3);
    // Left and Up are one ring step. Right and Down reach the opposite turn with three, which
    // relies on four steps bringing the ring back to where it began.
    const int steps = move.direction == MoveDirection::Left || move.direction == MoveDirection::Up ? 1 : 3;
    Net snapshot{};
    for (int i = 0; i < steps; ++i) ringStep(net, snapshot, ring);
}

Net applyMoves(Net net, const std::vector<SolverMove>& moves) {
    for (const SolverMove& m : moves) applyMove(net, m);
    return net;
}

SolverMove inverseMove(SolverMove move) {
    switch (move.direction) {
        case MoveDirection::Left: return {move.index, MoveDirection::Right};
        case MoveDirection::Right: return {move.index, MoveDirection::Left};
        case MoveDirection::Up: return {move.index, MoveDirection::Down};
        case MoveDirection::Down: return {move.index, MoveDirection::Up};
    }
    // Reached only by a direction value outside the four enumerators.
    return move;
}

std::optional<std::vector<SolverMove>> parseMoves(std::string_view text) {
    std::vector<SolverMove> moves;
    text = trim(text);
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a comma, find gives npos and substr takes all that is left, so the last move
        // needs no separator.
        const std::string_view item = trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : trim(text.substr(comma + 1));
        // The length test comes first, so the indexing and substr(2) below stay in range. An empty
        // item, as in "3 LT,,4 UP", fails here too.
        if (item.size() != 4 || (item[0] != '3' && item[0] != '4') || item[1] != ' ') return std::nullopt;
        const std::string_view dir = item.substr(2);
        SolverMove move{item[0] - '0', MoveDirection::Left};
        if (dir == "LT") move.direction = MoveDirection::Left;
        else if (dir == "RT") move.direction = MoveDirection::Right;
        else if (dir == "UP") move.direction = MoveDirection::Up;
        else if (dir == "DN") move.direction = MoveDirection::Down;
        else return std::nullopt;
        moves.push_back(move);
    }
    return moves;
}

EvenCells::EvenCells() {
    int n = 0;
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            // Row-major order fixes each cell's number 0..11. The same number names the sticker
            // DefaultNet has there, so cells_ serves both meanings.
            if (isNetCell({col, row}) && (row + col) % 2 == 0) cells_[sz(n++)] = {row, col};
        }
    }
    // Nibble i holds i, giving 0xBA9876543210. Any arrangement of 12 different stickers has eleven
    // non-zero nibbles, so its key is never 0, the value KeyMap reserves for empty slots.
    for (int i = 0; i < 12; ++i) solvedKey_ |= std::uint64_t(i) << (4 * i);

    // Learns each move by running it on a net whose cells hold their own position plus one.
    // Whatever id ends up in a cell tells where its sticker came from.
    for (int m = 0; m < 8; ++m) {
        Net ids{};
        for (int row = 0; row < kNetRows; ++row) {
            for (int col = 0; col < kNetCols; ++col) ids[sz(row)][sz(col)] = row * kNetCols + col + 1;
        }
        applyMove(ids, kMoves[sz(m)]);
        for (int i = 0; i < 12; ++i) {
            const int from = ids[sz(cells_[sz(i)].first)][sz(cells_[sz(i)].second)] - 1;
            const auto it = std::find(cells_.begin(), cells_.end(),
                                      std::pair<int, int>{from / kNetCols, from % kNetCols});
            if (it == cells_.end()) {
                // The source entry stays 0 here, so apply() gives meaningful keys only while
                // closed() is true.
                closed_ = false;
                continue;
            }
            source_[sz(m)][sz(i)] = static_cast<std::uint8_t>(it - cells_.begin());
        }
    }
}

// Odd cells are not looked at, so two nets that differ only there share a key.
std::optional<std::uint64_t> EvenCells::key(const Net& net) const {
    std::uint64_t key = 0;
    for (int i = 0; i < 12; ++i) {
        const CellCode code = net[sz(cells_[sz(i)].first)][sz(cells_[sz(i)].second)];
        int sticker = -1;
        for (int j = 0; j < 12 && sticker < 0; ++j) {
            if (DefaultNet[sz(cells_[sz(j)].first)][sz(cells_[sz(j)].second)] == code) sticker = j;
        }
        if (sticker < 0) return std::nullopt;
        key |= std::uint64_t(sticker) << (4 * i);
    }
    return key;
}

std::uint64_t EvenCells::apply(std::uint64_t key, int m) const {
    std::uint64_t out = 0;
    for (int i = 0; i < 12; ++i) {
        // If source_[m][0] is 4, bits 16..19 of the old key become bits 0..3 of the new one.
        out |= ((key >> (4 * source_[sz(m)][sz(i)])) & 0xF) << (4 * i);
    }
    return out;
}

// The slot count must be a power of two for the probe mask, and capacityLog2 at least 1, because
// slot() would otherwise shift by 64, which is undefined.
KeyMap::KeyMap(std::size_t capacityLog2) : slots_(std::size_t{1} << capacityLog2, 0), log2_(static_cast<int>(capacityLog2)) {}

std::size_t KeyMap::slot(std::uint64_t key) const {
    // Keeps the top log2_ bits of the product: with 1,024 slots the shift is 54 and the result
    // 0..1023.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - log2_));
}

bool KeyMap::insert(std::uint64_t key, std::uint8_t value) {
    // Keeps the table at most half full, so a probe here or in find() always meets an empty slot
    // and ends. With 1,024 slots, the insert made at size 512 doubles the table first.
    if ((size_ + 1) * 2 > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slot(key);; i = (i + 1) & mask) {
        const std::uint64_t s = slots_[i];
        if (s == 0) {
            slots_[i] = key | (std::uint64_t(value) << 56);
            ++size_;
            return true;
        }
        // The stored value is left alone, so in a breadth-first search the first and smallest
        // distance stays.
        if ((s & 0x00FFFFFFFFFFFFFFull) == key) return false;
    }
}

std::optional<std::uint8_t> KeyMap::find(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slot(key);; i = (i + 1) & mask) {
        const std::uint64_t s = slots_[i];
        if (s == 0) return std::nullopt;
        if ((s & 0x00FFFFFFFFFFFFFFull) == key) return static_cast<std::uint8_t>(s >> 56);
    }
}

void KeyMap::grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    // Must precede the reinserts, since slot() reads log2_. The entries fill at most a quarter of
    // the new table, so insert() does not grow it again.
    ++log2_;
    size_ = 0;
    for (const std::uint64_t s : old) {
        if (s != 0) insert(s & 0x00FFFFFFFFFFFFFFull, static_cast<std::uint8_t>(s >> 56));
    }
}

void KeyMap::clear() {
    slots_.assign(std::size_t{1} << 10, 0);
    log2_ = 10;
    size_ = 0;
}

// Keeps a reference to `cells`, which must outlive the oracle.
DistanceOracle::DistanceOracle(const EvenCells& cells, int goalRadius) : cells_(cells), radius_(goalRadius) {
    ball_.insert(cells.solvedKey(), 0);
    std::vector<std::uint64_t> frontier{cells.solvedKey()};
    for (int d = 1; d <= goalRadius; ++d) {
        std::vector<std::uint64_t> next;
        for (const std::uint64_t k : frontier) {
            for (int m = 0; m < 8; ++m) {
                const std::uint64_t n = cells.apply(k, m);
                // Only the first visit succeeds, so d is the shortest distance. By the counts in
                // hardest_nets.h, radius 2 stores 1 + 8 + 44 = 53 arrangements.
                if (ball_.insert(n, static_cast<std::uint8_t>(d))) next.push_back(n);
            }
        }
        frontier.swap(next);
    }
}

// Let d be the true distance and d <= limit. On a shortest path, the
// arrangement max(0, d - radius) moves from the net is found by the forward
// search (depth <= limit - radius) and lies in the ball, giving the candidate
// d; no candidate is below d, as each is the length of a real path.
std::optional<int> DistanceOracle::distanceIfAtMost(const Net& net, int limit) {
    const std::optional<std::uint64_t> start = cells_.key(net);
    if (!start || limit < 0) return std::nullopt;
    // With limit 17 and radius 9 the forward search goes 8 moves deep. A net 18 moves out is then
    // still at least 10 away and never meets the ball.
    const int depth = std::max(0, limit - radius_);
    int best = INT_MAX;
    seen_.clear();
    seen_.insert(*start, 0);
    std::vector<std::uint64_t> frontier{*start};
    for (int i = 0; i <= depth; ++i) {
        for (const std::uint64_t k : frontier) {
            // The ball measures from the start layout outwards, but every move's inverse is also
            // in kMoves, so the way back is equally long.
            if (const auto d = ball_.find(k)) best = std::min(best, i + int(*d));
        }
        // The last layer is only looked up, which saves building one that would never be used.
        if (i == depth) break;
        std::vector<std::uint64_t> next;
        for (const std::uint64_t k : frontier) {
            for (int m = 0; m < 8; ++m) {
                const std::uint64_t n = cells_.apply(k, m);
                if (seen_.insert(n, 0)) next.push_back(n);
            }
        }
        frontier.swap(next);
    }
    // Covers both no meeting, where best is still INT_MAX, and a limit below the radius, where the
    // ball can report a distance above the limit.
    if (best > limit) return std::nullopt;
    return best;
}

}  // namespace zelvo::reference
