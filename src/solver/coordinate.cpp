// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/coordinate.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>

#include "model/rings.h"

namespace zelvo::solver_detail {
namespace {

constexpr std::uint32_t kCrossingRawCount = 12 * 11 * 10 * 9;
constexpr std::array<std::uint32_t, kCrossingCount> kCrossingWeights = {990, 90, 9, 1};
constexpr std::array<std::uint32_t, kRestCount> kRestWeights = {5040, 720, 120, 24, 6, 2, 1, 1};
constexpr std::array<std::uint32_t, kCellCount> kFullWeights = {39916800, 3628800, 362880, 40320, 5040, 720,
                                                                120, 24, 6, 2, 1, 1};

std::size_t sz(int i) { return static_cast<std::size_t>(i); }

// Bit counts of 12-bit sets (std::popcount is a library call on baseline
// x86-64, too slow for the inner loops here).
constexpr auto kBitCount = [] {
    std::array<std::uint8_t, 1u << kCellCount> counts{};
    for (unsigned set = 1; set < counts.size(); ++set) {
        counts[set] = static_cast<std::uint8_t>(counts[set >> 1] + (set & 1u));
    }
    return counts;
}();

// Index of value v among the values not yet in `used` (a bit set of cells).
unsigned indexAmongFree(unsigned v, unsigned used) {
    return v - kBitCount[used & ((1u << v) - 1u)];
}

// The value that is the k-th (from 0) of those not in `used`.
unsigned kthFree(unsigned k, unsigned used) {
    unsigned free = ~used;
    for (unsigned i = 0; i < k; ++i) free &= free - 1u;
    return static_cast<unsigned>(std::countr_zero(free));
}

}  // namespace

Coordinates::Coordinates() {
    int n = 0;
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            if (isNetCell({col, row}) && (row + col) % 2 == 0) cells_[sz(n++)] = {col, row};
        }
    }
    if (n != kCellCount) throw std::logic_error("solver: unexpected cross layout");

    // Each move from ringStep on a net whose codes name their own cells.
    const std::array<const Ring*, 4> rings = {&kRowRing2, &kRowRing3, &kColRing2, &kColRing3};
    for (int m = 0; m < kMoveCount; ++m) {
        Net net{};
        for (int row = 0; row < kNetRows; ++row) {
            for (int col = 0; col < kNetCols; ++col) net[sz(row)][sz(col)] = row * kNetCols + col;
        }
        Net snapshot{};
        const int steps = ringStepsOf(m % 2 == 0 ? MoveDirection::Left : MoveDirection::Right);
        for (int s = 0; s < steps; ++s) ringStep(net, snapshot, *rings[sz(ringOfMove(m))]);
        for (int to = 0; to < kCellCount; ++to) {
            const CellCode from = codeAt(net, cells_[sz(to)]);
            const int fromCell = cellIndex({from % kNetCols, from / kNetCols});
            if (fromCell < 0) throw std::logic_error("solver: a ring move mixes the classes");
            dst_[sz(m)][sz(fromCell)] = static_cast<std::uint8_t>(to);
        }
    }

    // Crossing cells lie on two rings; their stickers come first.
    int crossings = 0;
    int rest = 0;
    for (int c = 0; c < kCellCount; ++c) {
        int ringsThrough = 0;
        for (int ring = 0; ring < 4; ++ring) {
            if (dst_[sz(2 * ring)][sz(c)] != c) ++ringsThrough;
        }
        if (ringsThrough == 2 && crossings < kCrossingCount) {
            crossing_[sz(crossings++)] = static_cast<std::uint8_t>(c);
        } else if (ringsThrough == 1 && rest < kRestCount) {
            rest_[sz(rest++)] = static_cast<std::uint8_t>(c);
        } else {
            throw std::logic_error("solver: unexpected ring layout");
        }
    }

    findSymmetries();
    buildCrossingClasses();
}

int Coordinates::cellIndex(GridCell cell) const {
    for (int i = 0; i < kCellCount; ++i) {
        if (cells_[sz(i)] == cell) return i;
    }
    return -1;
}

void Coordinates::applyMove(const Stickers& in, int move, Stickers& out) const {
    const auto& d = dst_[sz(move)];
    for (int s = 0; s < kCellCount; ++s) out[sz(s)] = d[in[sz(s)]];
}

// A symmetry sends each ring's 4-cycle onto the cycle of some move (in either
// direction, at any rotation); all 12 cells lie on the four cycles, so the
// choices for the four rings fix it. Search those choices, keep the
// consistent ones and check that every move conjugates to a move.
void Coordinates::findSymmetries() {
    std::array<std::array<std::uint8_t, 4>, kMoveCount> cycles{};
    for (int m = 0; m < kMoveCount; ++m) {
        int start = 0;
        while (dst_[sz(m)][sz(start)] == start) ++start;
        std::uint8_t c = static_cast<std::uint8_t>(start);
        for (int k = 0; k < 4; ++k) {
            cycles[sz(m)][sz(k)] = c;
            c = dst_[sz(m)][c];
        }
    }

    constexpr std::uint8_t kUnset = 0xFF;
    Symmetry sym;
    sym.fill(kUnset);
    auto search = [&](auto&& self, int ring) -> void {
        if (ring == 4) {
            for (int m = 0; m < kMoveCount; ++m) {
                bool found = false;
                for (int t = 0; t < kMoveCount && !found; ++t) {
                    bool same = true;
                    for (int c = 0; c < kCellCount && same; ++c) {
                        same = sym[dst_[sz(m)][sz(c)]] == dst_[sz(t)][sym[sz(c)]];
                    }
                    found = same;
                }
                if (!found) return;
            }
            symmetries_.push_back(sym);
            return;
        }
        for (int t = 0; t < kMoveCount; ++t) {
            for (int o = 0; o < 4; ++o) {
                const Symmetry saved = sym;
                bool ok = true;
                for (int k = 0; k < 4 && ok; ++k) {
                    const std::uint8_t from = cycles[sz(2 * ring)][sz(k)];
                    const std::uint8_t to = cycles[sz(t)][sz((k + o) % 4)];
                    if (sym[from] == kUnset) {
                        ok = std::find(sym.begin(), sym.end(), to) == sym.end();
                        sym[from] = to;
                    } else {
                        ok = sym[from] == to;
                    }
                }
                if (ok) self(self, ring + 1);
                sym = saved;
            }
        }
    };
    search(search, 0);
    if (symmetries_.empty()) throw std::logic_error("solver: no identity symmetry");
}

std::uint32_t Coordinates::crossingRaw(const Stickers& pos) const {
    std::uint32_t raw = 0;
    unsigned used = 0;
    for (int j = 0; j < kCrossingCount; ++j) {
        const unsigned cell = pos[crossing_[sz(j)]];
        raw += indexAmongFree(cell, used) * kCrossingWeights[sz(j)];
        used |= 1u << cell;
    }
    return raw;
}

// An arrangement whose crossing stickers have the raw value `raw` (the other
// stickers are left at cell 0).
Stickers Coordinates::crossingPositions(std::uint32_t raw) const {
    Stickers pos{};
    unsigned used = 0;
    for (int j = 0; j < kCrossingCount; ++j) {
        const unsigned cell = kthFree(raw / kCrossingWeights[sz(j)], used);
        raw %= kCrossingWeights[sz(j)];
        used |= 1u << cell;
        pos[crossing_[sz(j)]] = static_cast<std::uint8_t>(cell);
    }
    return pos;
}

// The raw crossing value of sym * pos * sym^-1: sticker sym(x) then stands
// on cell sym(pos[x]).
std::uint32_t Coordinates::conjugateCrossing(const Stickers& pos, const Symmetry& sym) const {
    Stickers image{};
    for (int j = 0; j < kCrossingCount; ++j) {
        const std::uint8_t x = crossing_[sz(j)];
        image[sym[x]] = sym[pos[x]];
    }
    return crossingRaw(image);
}

void Coordinates::buildCrossingClasses() {
    const int symCount = symmetryCount();
    std::vector<std::uint8_t> inverse(sz(symCount));
    for (int s = 0; s < symCount; ++s) {
        Symmetry inv{};
        for (int c = 0; c < kCellCount; ++c) inv[symmetries_[sz(s)][sz(c)]] = static_cast<std::uint8_t>(c);
        const auto it = std::find(symmetries_.begin(), symmetries_.end(), inv);
        if (it == symmetries_.end()) throw std::logic_error("solver: symmetries not a group");
        inverse[sz(s)] = static_cast<std::uint8_t>(it - symmetries_.begin());
    }

    // Scanning raw values upwards, the first one of each orbit is its least
    // member and becomes the class representative. A symmetry s taking the
    // representative to v means s^-1 takes v back to it. First pass: classes
    // and list sizes; second pass: the lists.
    constexpr std::uint16_t kNone = 0xFFFF;
    rawClass_.assign(kCrossingRawCount, kNone);
    rawSymBegin_.assign(kCrossingRawCount + 1, 0);
    for (std::uint32_t raw = 0; raw < kCrossingRawCount; ++raw) {
        if (rawClass_[raw] != kNone) continue;
        const auto cls = static_cast<std::uint16_t>(classRep_.size());
        classRep_.push_back(raw);
        const Stickers pos = crossingPositions(raw);
        for (const Symmetry& sym : symmetries_) {
            const std::uint32_t image = conjugateCrossing(pos, sym);
            rawClass_[image] = cls;
            ++rawSymBegin_[image + 1];
        }
    }
    for (std::uint32_t raw = 0; raw < kCrossingRawCount; ++raw) rawSymBegin_[raw + 1] += rawSymBegin_[raw];
    std::vector<std::uint32_t> next(rawSymBegin_.begin(), rawSymBegin_.end() - 1);
    rawSyms_.assign(rawSymBegin_.back(), 0);
    for (const std::uint32_t rep : classRep_) {
        const Stickers pos = crossingPositions(rep);
        for (int s = 0; s < symCount; ++s) {
            rawSyms_[next[conjugateCrossing(pos, symmetries_[sz(s)])]++] = inverse[sz(s)];
        }
    }
}

std::uint32_t Coordinates::coordinate(const Stickers& pos) const {
    const std::uint32_t raw = crossingRaw(pos);
    const std::uint32_t cls = rawClass_[raw];
    // Every listed symmetry puts the crossing stickers on the same cells (the
    // representative's), so the rest stickers are ranked among the same free
    // cells; the least rank over the symmetries decides.
    unsigned crossingCells = 0;
    {
        const Symmetry& first = symmetries_[rawSyms_[rawSymBegin_[raw]]];
        for (int j = 0; j < kCrossingCount; ++j) crossingCells |= 1u << first[pos[crossing_[sz(j)]]];
    }
    std::uint32_t best = kRestArrangements;
    for (std::uint32_t i = rawSymBegin_[raw]; i < rawSymBegin_[raw + 1]; ++i) {
        const Symmetry& sym = symmetries_[rawSyms_[i]];
        Stickers image{};
        for (int k = 0; k < kRestCount; ++k) {
            const std::uint8_t x = rest_[sz(k)];
            image[sym[x]] = sym[pos[x]];
        }
        std::uint32_t rank = 0;
        unsigned used = crossingCells;
        for (int k = 0; k < kRestCount; ++k) {
            const unsigned cell = image[rest_[sz(k)]];
            // Index among the cells free of crossing stickers and of the
            // rest stickers ranked so far.
            rank += indexAmongFree(cell, used) * kRestWeights[sz(k)];
            used |= 1u << cell;
        }
        best = std::min(best, rank);
    }
    return cls * kRestArrangements + best;
}

Stickers Coordinates::arrangement(std::uint32_t coord) const {
    Stickers pos = crossingPositions(classRep_[coord / kRestArrangements]);
    std::uint32_t rank = coord % kRestArrangements;
    unsigned used = 0;
    for (int j = 0; j < kCrossingCount; ++j) used |= 1u << pos[crossing_[sz(j)]];
    for (int k = 0; k < kRestCount; ++k) {
        const unsigned cell = kthFree(rank / kRestWeights[sz(k)], used);
        rank %= kRestWeights[sz(k)];
        used |= 1u << cell;
        pos[rest_[sz(k)]] = static_cast<std::uint8_t>(cell);
    }
    return pos;
}

Stickers Coordinates::conjugated(const Stickers& pos, int symmetry) const {
    const Symmetry& sym = symmetries_.at(sz(symmetry));
    Stickers image{};
    for (int x = 0; x < kCellCount; ++x) image[sym[sz(x)]] = sym[pos[sz(x)]];
    return image;
}

Stickers Coordinates::solved() {
    Stickers pos{};
    for (int s = 0; s < kCellCount; ++s) pos[sz(s)] = static_cast<std::uint8_t>(s);
    return pos;
}

bool Coordinates::isOdd(const Stickers& pos) {
    unsigned seen = 0;
    int cycles = 0;
    for (int s = 0; s < kCellCount; ++s) {
        if (seen & (1u << s)) continue;
        ++cycles;
        for (unsigned c = static_cast<unsigned>(s); !(seen & (1u << c)); c = pos[c]) seen |= 1u << c;
    }
    return (kCellCount - cycles) % 2 != 0;
}

std::uint32_t arrangementRank(const Stickers& pos) {
    std::uint32_t rank = 0;
    unsigned used = 0;
    for (int s = 0; s < kCellCount; ++s) {
        rank += indexAmongFree(pos[sz(s)], used) * kFullWeights[sz(s)];
        used |= 1u << pos[sz(s)];
    }
    return rank;
}

Stickers arrangementOfRank(std::uint32_t rank) {
    Stickers pos{};
    unsigned used = 0;
    for (int s = 0; s < kCellCount; ++s) {
        const unsigned cell = kthFree(rank / kFullWeights[sz(s)], used);
        rank %= kFullWeights[sz(s)];
        used |= 1u << cell;
        pos[sz(s)] = static_cast<std::uint8_t>(cell);
    }
    return pos;
}

const Coordinates& coordinates() {
    static const Coordinates instance;
    return instance;
}

}  // namespace zelvo::solver_detail
