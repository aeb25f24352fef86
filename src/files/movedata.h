// The move-data file: header "2X2 1", then one line per log entry made of
// the index text, a space and the direction text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/movelog.h"

namespace zelvo {

inline constexpr const char* kMoveDataHeader = "2X2 1";

// The file's text for log rows 1..n (n = the last filled row), or "" when
// the log is empty.
std::string moveDataText(const MoveLog& log);

// The log rows a move-data text fills: row k (1..49) from line k, as entry
// number k, the line's first character and its third and fourth. Throws
// "List index out of bounds (0)" for a text without lines; nothing for a
// style file (its first line starts with "z").
std::optional<std::vector<MoveLog::Row>> parseMoveData(std::string_view text);

}  // namespace zelvo
