// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The move log: 50 rows of three text cells. Row 0 is the view's header row
// and stays empty; rows 1..49 hold the entries (entry number, ring index
// "3"/"4", direction "LT"/"RT"/"UP"/"DN"). The text cells are the only
// record of the moves: every operation reads and writes them as text.
#pragma once

#include <array>
#include <string>

#include "model/net.h"

namespace zelvo {

inline constexpr int kLogRows = 50;
inline constexpr int kLogCols = 3;
inline constexpr int kLogCapacity = kLogRows - 1;

// The three texts of a row, in the order the log view shows them. A cell of
// the log is a row number and one of these, so the two cannot change places.
enum class LogColumn { Number, Index, Direction };
inline constexpr std::array<LogColumn, kLogCols> kLogColumns = {LogColumn::Number, LogColumn::Index,
                                                                 LogColumn::Direction};

// What a log entry means once parsed: v is the 0-based ring coordinate.
struct ParsedEntry {
    long long v = 2;
    MoveDirection direction = MoveDirection::Down;
};

class MoveLog {
public:
    using Row = std::array<std::string, kLogCols>;

    // Precondition: 0 <= row < 50.
    const std::string& cell(int row, LogColumn column) const {
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    const Row& row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    void setCell(int row, LogColumn column, std::string text) {
        rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
    }
    // Precondition: 0 <= row < 50.
    void setRow(int row, Row cells) { rows_[static_cast<std::size_t>(row)] = std::move(cells); }
    void clearRow(int row) { setRow(row, {}); }
    // Empties all 50 x 3 cells.
    void clear() { rows_ = {}; }

    bool hasEntry(int row) const { return !cell(row, LogColumn::Number).empty(); }
    // Number of the last filled row (1..49), 0 when the log is empty.
    int lastEntryRow() const;

    // Writes (coordinate + 1, direction) into the first empty row and returns
    // that row; 0 (nothing written) when all 49 rows are filled.
    int append(int coordinate, MoveDirection d);

    // The entry's index text read as a number (3 when it is not one), less
    // one; the direction from the first two characters of its text, any case,
    // anything unknown being down.
    ParsedEntry parse(int row) const;

    friend bool operator==(const MoveLog& a, const MoveLog& b) { return a.rows_ == b.rows_; }

private:
    std::array<Row, kLogRows> rows_{};
};

}  // namespace zelvo
