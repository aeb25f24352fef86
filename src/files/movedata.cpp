#include "files/movedata.h"

#include <algorithm>

#include "files/textfiles.h"
#include "model/error.h"

namespace zelvo {

std::string moveDataText(const MoveLog& log) {
    const int n = log.lastEntryRow();
    if (n == 0) return {};
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(n) + 1);
    lines.emplace_back(kMoveDataHeader);
    for (int r = 1; r <= n; ++r) lines.push_back(log.cell(r, 1) + " " + log.cell(r, 2));
    return joinTextLines(lines);
}

std::optional<std::vector<MoveLog::Row>> parseMoveData(std::string_view text) {
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.empty()) throw ZelvoError(listIndexError(0));
    if (!lines[0].empty() && lines[0][0] == 'z') return std::nullopt;
    const std::size_t entries = std::min(lines.size() - 1, static_cast<std::size_t>(kLogCapacity));
    std::vector<MoveLog::Row> rows;
    rows.reserve(entries);
    for (std::size_t k = 1; k <= entries; ++k) {
        const std::string& line = lines[k];
        rows.push_back({std::to_string(k), line.substr(0, 1), line.size() > 2 ? line.substr(2, 2) : std::string()});
    }
    return rows;
}

}  // namespace zelvo
