// The move-data file: header "2X2 1", then one line per log entry made of the
// index text, a space and the direction text.
#include <algorithm>

#include "files/zelvofiles.h"
#include "model/error.h"

namespace zelvo {

std::string moveDataText(const Zelvo& model) {
    const int n = model.lastEntryRow();
    if (n == 0) return {};
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(n) + 1);
    lines.emplace_back(kMoveDataHeader);
    for (int r = 1; r <= n; ++r) lines.push_back(model.logCell(r, 1) + " " + model.logCell(r, 2));
    return joinTextLines(lines);
}

Message saveMoveData(const Zelvo& model, const std::filesystem::path& path) {
    const std::string text = moveDataText(model);
    if (text.empty()) return std::string(kMsgNoDataToSave);
    writeFileAtomic(path, text);
    return std::string(kMsgDataSaved);
}

Message loadMoveDataText(Zelvo& model, std::string_view text) {
    // Everything is checked before the cube and the log are touched.
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.empty()) throw ZelvoError(listIndexError(0));
    if (!lines[0].empty() && lines[0][0] == 'z') return std::string(kMsgInvalidFile);

    model.resetCube();
    const std::size_t entries = std::min(lines.size() - 1, static_cast<std::size_t>(kLogCapacity));
    for (std::size_t k = 1; k <= entries; ++k) {
        const std::string& line = lines[k];
        const int row = static_cast<int>(k);
        model.setLogCell(row, 0, std::to_string(row));
        model.setLogCell(row, 1, line.substr(0, 1));
        model.setLogCell(row, 2, line.size() > 2 ? line.substr(2, 2) : std::string());
    }
    model.scrollLogToTop();
    return model.replayMoveLog();
}

Message openMoveData(Zelvo& model, const std::filesystem::path& path) {
    return loadMoveDataText(model, readFileBytes(path));
}

}  // namespace zelvo
