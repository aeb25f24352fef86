// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/playstats.h"

#include <charconv>
#include <vector>

#include "files/textfiles.h"

namespace zelvo {
namespace {

// Far beyond any real practice, small enough that no sum overflows.
constexpr std::int64_t kMaxCount = 1'000'000'000;
constexpr std::int64_t kMaxTotal = 1'000'000'000'000'000;

constexpr std::size_t kMaxBytes = 64 * 1024;
// A full file needs only 37 lines: the header and two for each of the 18 distances.
constexpr std::size_t kMaxLines = 1000;
// The longest record the limits allow has 100 characters: 2 for the distance, 7 for the kind, two
// counts of 10 digits, four totals of 16 and 7 spaces.
constexpr std::size_t kMaxLineBytes = 128;

std::size_t sz(int i) { return static_cast<std::size_t>(i); }

const char* kindWord(bool aided) { return aided ? "aided" : "unaided"; }

// Keeps up to kMaxLines lines of up to kMaxLineBytes bytes, a longer line
// as an empty one (no record line is that long), and stops after kMaxBytes.
class StatisticsLines final : public LineReader {
public:
    bool text(std::string_view piece) override {
        // Bytes of a line that is being dropped count too, so a text with no line ends still
        // reaches the limit.
        bytes_ += piece.size();
        if (!tooLong_) {
            // A line may arrive in several pieces. Testing before the append keeps line_ within
            // the limit however large a piece is.
            if (line_.size() + piece.size() > kMaxLineBytes) {
                tooLong_ = true;
                line_.clear();
            } else {
                line_ += piece;
            }
        }
        return bytes_ < kMaxBytes;
    }
    bool lineEnd() override {
        kept += line_;
        kept += '\n';
        line_.clear();
        tooLong_ = false;
        ++lines_;
        return lines_ < kMaxLines && bytes_ < kMaxBytes;
    }
    std::string kept;

private:
    std::string line_;
    bool tooLong_ = false;
    std::size_t bytes_ = 0;
    std::size_t lines_ = 0;
};

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A decimal number of digits only, 0..limit.
std::optional<std::int64_t> number(std::string_view word, std::int64_t limit) {
    // The largest 64-bit value has 19 digits; a 19-digit number beyond it is caught by the
    // from_chars error below. Leading zeros are accepted within that length.
    if (word.empty() || word.size() > 19) return std::nullopt;
    for (const char c : word) {
        // from_chars alone would accept a minus sign.
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value > limit) return std::nullopt;
    return value;
}

bool consistent(const DistanceRecord& r) {
    if (r.solves > r.attempts) return false;
    // Returning here also keeps the divisions below from dividing by zero. They round down, which
    // loses nothing as the best is a whole number: 3 solves with a total of 10 allow a best of 3,
    // but not 4.
    if (r.solves == 0) return r.bestOver == 0 && r.totalOver == 0 && r.bestMs == 0 && r.totalMs == 0;
    // The best is at most the mean.
    return r.bestOver <= r.totalOver / r.solves && r.bestMs <= r.totalMs / r.solves;
}

}  // namespace

// Every refusal comes before the first change, so an ignored attempt leaves its record as it was.
void PlayStatistics::add(const Attempt& a) {
    if (a.distance < 1 || a.distance > kStatisticsDistances || a.movesOverShortest < 0 || a.ms < 0) return;
    DistanceRecord& r = records_[sz(a.distance - 1)][a.aided ? 1 : 0];
    if (r.attempts >= kMaxCount) return;
    // Subtracting from the limit instead of adding to the total cannot overflow, as both values
    // are known not to be negative here.
    if (a.solved && (r.totalOver > kMaxTotal - a.movesOverShortest || r.totalMs > kMaxTotal - a.ms)) return;
    ++r.attempts;
    if (!a.solved) return;
    // Before the first solve the stored best is a mere zero that no result could beat, so the
    // first solve always replaces it. This is why solves is raised only afterwards.
    if (r.solves == 0 || a.movesOverShortest < r.bestOver) r.bestOver = a.movesOverShortest;
    if (r.solves == 0 || a.ms < r.bestMs) r.bestMs = a.ms;
    ++r.solves;
    r.totalOver += a.movesOverShortest;
    r.totalMs += a.ms;
}

bool PlayStatistics::empty() const {
    for (const auto& pair : records_) {
        for (const DistanceRecord& r : pair) {
            if (r.attempts != 0) return false;
        }
    }
    return true;
}

// A distance outside the range makes at() throw std::out_of_range; 0 does too, as -1 becomes a
// huge index.
const DistanceRecord& PlayStatistics::record(int distance, bool aided) const {
    return records_.at(sz(distance - 1))[aided ? 1 : 0];
}

void PlayStatistics::set(int distance, bool aided, const DistanceRecord& record) {
    records_.at(sz(distance - 1))[aided ? 1 : 0] = record;
}

// The order is fixed, by distance with unaided first, so equal statistics give equal text.
std::string statisticsText(const PlayStatistics& stats) {
    std::vector<std::string> lines{kStatisticsHeader};
    for (int d = 1; d <= kStatisticsDistances; ++d) {
        for (const bool aided : {false, true}) {
            const DistanceRecord& r = stats.record(d, aided);
            if (r.attempts == 0) continue;
            lines.push_back(std::to_string(d) + ' ' + kindWord(aided) + ' ' + std::to_string(r.attempts) + ' ' +
                            std::to_string(r.solves) + ' ' + std::to_string(r.bestOver) + ' ' +
                            std::to_string(r.totalOver) + ' ' + std::to_string(r.bestMs) + ' ' +
                            std::to_string(r.totalMs));
        }
    }
    return joinTextLines(lines);
}

PlayStatistics parseStatistics(std::string_view text) {
    PlayStatistics stats;
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.empty() || lines.front() != kStatisticsHeader) return stats;
    std::array<std::array<bool, 2>, kStatisticsDistances> seen{};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> w = words(lines[i]);
        if (w.size() != 8) continue;
        const std::optional<std::int64_t> distance = number(w[0], kStatisticsDistances);
        if (!distance || *distance < 1) continue;
        if (w[1] != "unaided" && w[1] != "aided") continue;
        const bool aided = w[1] == "aided";
        const auto attempts = number(w[2], kMaxCount);
        const auto solves = number(w[3], kMaxCount);
        const auto bestOver = number(w[4], kMaxTotal);
        const auto totalOver = number(w[5], kMaxTotal);
        const auto bestMs = number(w[6], kMaxTotal);
        const auto totalMs = number(w[7], kMaxTotal);
        if (!attempts || !solves || !bestOver || !totalOver || !bestMs || !totalMs) continue;
        const DistanceRecord r{*attempts, *solves, *bestOver, *totalOver, *bestMs, *totalMs};
        // Such a line isn't marked as seen, so a later valid line for the same distance and kind
        // still counts. Of several valid ones the first wins.
        if (r.attempts == 0 || !consistent(r)) continue;
        bool& already = seen[sz(static_cast<int>(*distance) - 1)][aided ? 1 : 0];
        if (already) continue;
        already = true;
        stats.set(static_cast<int>(*distance), aided, r);
    }
    return stats;
}

PlayStatistics readStatisticsFile(const std::filesystem::path& path) {
    try {
        return parseStatistics(keptOfFile<StatisticsLines>(path));
    } catch (const std::exception&) {  // ZelvoError for a file that cannot be read, or out of memory
        return {};
    }
}

PlayStatistics boundedStatistics(std::string_view text, std::size_t chunk) {
    return parseStatistics(keptOfText<StatisticsLines>(text, chunk));
}

void saveStatisticsFile(const std::filesystem::path& path, const PlayStatistics& stats) {
    writeFileAtomic(path, statisticsText(stats));
}

std::optional<Attempt> AttemptTracker::begin(int distance) {
    // Has to run before the fields are overwritten, as the attempt it returns describes the old
    // challenge. coachShown_ is not reset below: it tells what is on screen, which a new challenge
    // doesn't change.
    std::optional<Attempt> ended = abandon();
    open_ = true;
    distance_ = distance;
    moved_ = false;
    aided_ = false;
    return ended;
}

std::optional<Attempt> AttemptTracker::abandon() {
    if (!open_) return std::nullopt;
    open_ = false;
    return Attempt{distance_, aided_, false, 0, 0};
}

// Only the first move looks at coachShown_; a coach shown and hidden again before it leaves the
// attempt unaided. From then on coachShown() itself marks the attempt.
void AttemptTracker::move() {
    if (!open_ || moved_) return;
    moved_ = true;
    if (coachShown_) aided_ = true;
}

void AttemptTracker::coachShown(bool shown) {
    coachShown_ = shown;
    if (shown && open_ && moved_) aided_ = true;
}

// Unlike the coach, help counts even before the first move.
void AttemptTracker::helpUsed() {
    if (open_) aided_ = true;
}

std::optional<Attempt> AttemptTracker::solved(std::int64_t moves, std::int64_t ms) {
    if (!open_) return std::nullopt;
    // Once closed, neither another solve nor abandon() can report this challenge again.
    open_ = false;
    // A challenge at distance 5 solved in 9 moves is 4 over the shortest.
    return Attempt{distance_, aided_, true, moves - distance_, ms};
}

}  // namespace zelvo
