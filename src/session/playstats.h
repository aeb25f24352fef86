// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Practice statistics: per distance 1..18, unaided and aided apart, how many
// challenges were tried and solved, and how the solves went (moves over the
// shortest, time). Kept in a small text file:
//
//   zelvo statistics 1
//   <distance> <unaided|aided> <attempts> <solves> <best over> <total over> <best ms> <total ms>
//
// one line per distance and kind that has an attempt. Standard library only.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

inline constexpr int kStatisticsDistances = 18;
inline constexpr const char* kStatisticsHeader = "zelvo statistics 1";

// One challenge, counted once, when it ends.
struct Attempt {
    int distance = 0;  // 1..18
    bool aided = false;
    bool solved = false;
    std::int64_t movesOverShortest = 0;  // when solved
    std::int64_t ms = 0;                 // when solved
};

struct DistanceRecord {
    std::int64_t attempts = 0;
    std::int64_t solves = 0;
    std::int64_t bestOver = 0;   // moves over the shortest; meaningful when solves > 0
    std::int64_t totalOver = 0;
    std::int64_t bestMs = 0;
    std::int64_t totalMs = 0;

    double meanOver() const { return solves > 0 ? double(totalOver) / double(solves) : 0.0; }
    double meanMs() const { return solves > 0 ? double(totalMs) / double(solves) : 0.0; }
    friend bool operator==(const DistanceRecord&, const DistanceRecord&) = default;
};

class PlayStatistics {
public:
    // Counts the attempt; one outside 1..18 or with negative values is ignored.
    void add(const Attempt& attempt);
    void clear() { records_ = {}; }
    bool empty() const;

    // Precondition: 1 <= distance <= 18.
    const DistanceRecord& record(int distance, bool aided) const;
    // Sets a record as read from a file (see parseStatistics).
    void set(int distance, bool aided, const DistanceRecord& record);

    friend bool operator==(const PlayStatistics&, const PlayStatistics&) = default;

private:
    std::array<std::array<DistanceRecord, 2>, kStatisticsDistances> records_{};
};

// The file's text (lines end in CR LF).
std::string statisticsText(const PlayStatistics& stats);
// The records of a text. Anything that is not a record line of the format is
// left out: a missing or other header gives no records; a line with a value
// out of range, inconsistent values (more solves than attempts, a best worse
// than the mean...) or a distance and kind seen before is ignored.
PlayStatistics parseStatistics(std::string_view text);

// The statistics file, read as far as the format can use (64 KiB, 1,000
// lines, each cut at 128 bytes); empty statistics when it cannot be read,
// is not a regular file or is no statistics file. Never throws, never waits.
PlayStatistics readStatisticsFile(const std::filesystem::path& path);
// The same bounded read of a text in memory, arriving in `chunk`-byte pieces.
PlayStatistics boundedStatistics(std::string_view text, std::size_t chunk = 65536);
// Replaces the file atomically. Throws ZelvoError as writeFileAtomic does.
void saveStatisticsFile(const std::filesystem::path& path, const PlayStatistics& stats);

// Follows one challenge at a time and says, once, how it ended.
//
// A solve is unaided when the coach's distance and verdict were hidden from
// the game's first move to the solve and no help (hint, solve, solution,
// every shortest solution, helpful moves) was used since the challenge began.
class AttemptTracker {
public:
    // A challenge at `distance` begins; an open one ends unsolved first.
    std::optional<Attempt> begin(int distance);
    // The game ended without a solve (reset, scramble, open, closing).
    std::optional<Attempt> abandon();
    // A ring move of the game (any command's).
    void move();
    // Whether the coach's distance and verdict are on screen now.
    void coachShown(bool shown);
    // Help of any kind was given.
    void helpUsed();
    // The cube reached the start layout after `moves` moves of the game, in
    // `ms`; the first solve of the challenge ends it, later ones count nothing.
    std::optional<Attempt> solved(std::int64_t moves, std::int64_t ms);

    bool open() const { return open_; }
    // Whether the open challenge would count as aided if solved now.
    bool aided() const { return aided_; }

private:
    bool open_ = false;
    int distance_ = 0;
    bool moved_ = false;
    bool coachShown_ = false;
    bool aided_ = false;
};

}  // namespace zelvo
