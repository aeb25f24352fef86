// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Uniform random nets, overall or at one distance, from fair bits only.
//
// A net is fixed by where the 12 stickers of the even class stand
// (coordinate.h), and the moves reach all 12! arrangements, so a uniform
// arrangement is a uniform net; its scramble is the inverse of the solver's
// walk down the distance table (descent.h). Three ways to hit one distance d,
// each exactly uniform by construction:
//
// - Near the start (d <= kLastPathDistance): draw d moves, each uniform among
//   the eight (three bits), and keep the sequence only when it is the
//   solver's own solution of its end net, reversed and inverted. Each net d
//   moves away has exactly one such sequence, drawn with probability 8^-d,
//   so every net at distance d is equally likely. The check runs move by
//   move (each move must go one further, and the solver's first move back
//   from there must undo it), so most tries stop after a few moves.
// - In the middle (up to 15): draw a uniform arrangement and keep it when
//   its distance is d. Nets at 10..15 moves are 2.0 % to 38 % of all.
// - The rarest (16..18: 53,316, 550 and 24 nets): pick one from the build's
//   complete lists (deep_nets.h).
//
// Integers come from bits by rejection (no modulo bias). Each loop has a cap
// that fair bits reach with probability far below 1e-30, so a stuck source
// gives an error rather than a hang.
#include "solver/sampler.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "solver/coordinate.h"
#include "solver/deep_nets.h"
#include "solver/descent.h"

namespace zelvo {
namespace {

using solver_detail::Coordinates;
using solver_detail::Stickers;

// The deepest distance drawn as move sequences, and the first one drawn from
// the lists; between them, uniform arrangements are filtered.
constexpr int kLastPathDistance = 9;
constexpr int kFirstListedDistance = solver_detail::kFirstListedDistance;

// Caps on retries; see the file comment.
constexpr int kMaxIntegerTries = 128;    // each try succeeds with probability >= 1/2
constexpr int kMaxPathTries = 20000;     // expected tries at most 8^9 / 2,331,816 < 58
constexpr int kMaxFilterTries = 20000;   // expected tries at most 12! / 9,675,368 < 50

[[noreturn]] void sourceNotRandom() {
    throw std::runtime_error("The random source does not give random bits");
}

class RandomBits {
public:
    explicit RandomBits(const std::function<bool()>& bit) : bit_(bit) {}

    // `count` bits as an integer, the first drawn most significant.
    std::uint32_t take(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 1) | (bit_() ? 1u : 0u);
        return value;
    }

    // Uniform in [0, n), n >= 1: as many bits as n - 1 needs, redrawn while
    // they give n or more.
    std::uint32_t below(std::uint32_t n) {
        const int width = static_cast<int>(std::bit_width(n - 1));
        for (int tries = 0; tries < kMaxIntegerTries; ++tries) {
            const std::uint32_t value = take(width);
            if (value < n) return value;
        }
        sourceNotRandom();
    }

private:
    const std::function<bool()>& bit_;
};

// The moves that build the net a solution solves: reversed, each undone.
std::vector<SolverMove> scrambleFor(const std::vector<int>& solution) {
    std::vector<SolverMove> scramble;
    scramble.reserve(solution.size());
    for (auto it = solution.rbegin(); it != solution.rend(); ++it) {
        scramble.push_back(solver_detail::toSolverMove(solver_detail::inverseMove(*it)));
    }
    return scramble;
}

// One try of the sequence draw: `distance` uniform moves, or nullopt as soon
// as they stop being the reverse of the solver's walk from their end net.
std::optional<std::vector<int>> tryMoveSequence(const Coordinates& coords, int distance, RandomBits& bits) {
    std::vector<int> moves;
    moves.reserve(static_cast<std::size_t>(distance));
    Stickers pos = Coordinates::solved();
    Stickers next{};
    Stickers probe{};
    for (int k = 1; k <= distance; ++k) {
        const int move = static_cast<int>(bits.take(3));
        coords.applyMove(pos, move, next);
        // A move changes the distance by one either way; phase k means k.
        if (solver_detail::distancePhase(coords, next) != k % 4) return std::nullopt;
        // The solver leaves `next` by the first move that gets closer; it
        // must be this move undone.
        const int closer = (k + 3) % 4;
        for (int m = 0; m < solver_detail::inverseMove(move); ++m) {
            coords.applyMove(next, m, probe);
            if (solver_detail::distancePhase(coords, probe) == closer) return std::nullopt;
        }
        moves.push_back(move);
        pos = next;
    }
    return moves;
}

std::vector<SolverMove> drawMoveSequence(const Coordinates& coords, int distance, RandomBits& bits) {
    for (int tries = 0; tries < kMaxPathTries; ++tries) {
        if (const auto moves = tryMoveSequence(coords, distance, bits)) {
            std::vector<SolverMove> scramble;
            scramble.reserve(moves->size());
            for (const int m : *moves) scramble.push_back(solver_detail::toSolverMove(m));
            return scramble;
        }
    }
    sourceNotRandom();
}

std::vector<SolverMove> drawFiltered(const Coordinates& coords, int distance, RandomBits& bits) {
    for (int tries = 0; tries < kMaxFilterTries; ++tries) {
        const Stickers pos = solver_detail::arrangementOfRank(bits.below(solver_detail::kArrangementCount));
        // The phase rules out three nets in four at a glance.
        if (solver_detail::distancePhase(coords, pos) != distance % 4) continue;
        const std::vector<int> solution = solver_detail::descend(coords, pos);
        if (static_cast<int>(solution.size()) == distance) return scrambleFor(solution);
    }
    sourceNotRandom();
}

std::vector<SolverMove> drawListed(const Coordinates& coords, int distance, RandomBits& bits) {
    const auto list = static_cast<std::size_t>(distance - kFirstListedDistance);
    const std::uint32_t begin = solver_detail::kDeepNetBegin[list];
    const std::uint32_t end = solver_detail::kDeepNetBegin[list + 1];
    const std::uint32_t rank = solver_detail::kDeepNetRanks[begin + bits.below(end - begin)];
    const std::vector<int> solution = solver_detail::descend(coords, solver_detail::arrangementOfRank(rank));
    if (static_cast<int>(solution.size()) != distance) {
        throw std::logic_error("sampler: the list of deep nets does not match the distance table");
    }
    return scrambleFor(solution);
}

}  // namespace

std::vector<SolverMove> randomPosition(const std::function<bool()>& randomBit) {
    const Coordinates& coords = solver_detail::checkedCoordinates();
    RandomBits bits(randomBit);
    const Stickers pos = solver_detail::arrangementOfRank(bits.below(solver_detail::kArrangementCount));
    return scrambleFor(solver_detail::descend(coords, pos));
}

std::vector<SolverMove> randomPositionAtDistance(int distance, const std::function<bool()>& randomBit) {
    if (distance < 1 || distance > kMaxDistance) {
        throw std::invalid_argument("distance must be from 1 to 18");
    }
    const Coordinates& coords = solver_detail::checkedCoordinates();
    RandomBits bits(randomBit);
    if (distance <= kLastPathDistance) return drawMoveSequence(coords, distance, bits);
    if (distance < kFirstListedDistance) return drawFiltered(coords, distance, bits);
    return drawListed(coords, distance, bits);
}

}  // namespace zelvo
