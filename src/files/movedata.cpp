// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/movedata.h"

#include <algorithm>

#include "files/textfiles.h"
#include "model/error.h"

namespace zelvo {

namespace {

// Keeps what parseMoveData looks at: bytes 0..3 of the first 50 lines.
class MoveDataLines final : public LineReader {
public:
    bool text(std::string_view piece) override {
        // A line may come in several pieces, so each adds only what still fits: with "12" held, "
        // abc" adds " a".
        current_.append(piece.substr(0, kKeep - current_.size()));
        // The last line that counts needs no more than its first bytes.
        return !(lines_ + 1 == kLines && current_.size() == kKeep);
    }
    // LineStream::finish() also calls this for a line still open, so a last line without a line
    // break, or one text() stopped in, is kept too.
    bool lineEnd() override {
        kept += current_;
        kept += '\n';
        current_.clear();
        return ++lines_ < kLines;
    }
    std::string kept;

private:
    static constexpr std::size_t kKeep = 4;
    static constexpr int kLines = kLogCapacity + 1;
    int lines_ = 0;
    std::string current_;
};

}  // namespace

std::string moveDataText(const MoveLog& log) {
    const int n = log.lastEntryRow();
    // An empty log gives no header either, and parseMoveData throws on such a text.
    if (n == 0) return {};
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(n) + 1);
    lines.emplace_back(kMoveDataHeader);
    for (int r = 1; r <= n; ++r)
        lines.push_back(log.cell(r, LogColumn::Index) + " " + log.cell(r, LogColumn::Direction));
    return joinTextLines(lines);
}

std::optional<std::vector<MoveLog::Row>> parseMoveData(std::string_view text) {
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.empty()) throw ZelvoError(listIndexError(0));
    // An empty or unfamiliar first line still counts as move data.
    if (!lines[0].empty() && lines[0][0] == 'z') return std::nullopt;
    // The check for no lines above keeps size() - 1 from wrapping round.
    const std::size_t entries = std::min(lines.size() - 1, static_cast<std::size_t>(kLogCapacity));
    std::vector<MoveLog::Row> rows;
    rows.reserve(entries);
    for (std::size_t k = 1; k <= entries; ++k) {
        const std::string& line = lines[k];
        rows.push_back({std::to_string(k), line.substr(0, 1), line.size() > 2 ? line.substr(2, 2) : std::string()});
    }
    return rows;
}

std::string readMoveDataText(const std::filesystem::path& path) { return keptOfFile<MoveDataLines>(path); }

std::string boundedMoveDataText(std::string_view text, std::size_t chunk) { return keptOfText<MoveDataLines>(text, chunk); }

}  // namespace zelvo
