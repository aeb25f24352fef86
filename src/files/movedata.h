// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The move-data file: header "2X2 1", then one line per log entry made of
// the index text, a space and the direction text.
#pragma once

#include <cstddef>
#include <filesystem>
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

// The part of a move-data file that parseMoveData uses: the header and the
// 49 entry lines, four bytes of each, as lines ending in LF. parseMoveData
// gives the same result for it as for the whole file. Reading stops there,
// so neither memory nor time grow with the file. Throws the open error.
std::string readMoveDataText(const std::filesystem::path& path);
// The same for a text in memory, read in chunks of `chunk` bytes.
std::string boundedMoveDataText(std::string_view text, std::size_t chunk = 65536);

}  // namespace zelvo
