// The move log: its text cells are the only record of the moves, and every
// operation reads and writes the entries as text.
#include "model/error.h"
#include "model/textint.h"
#include "model/zelvo.h"

namespace zelvo {

void Zelvo::setLogCell(int row, int col, std::string text) {
    log_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
    notifyLog();
}

int Zelvo::lastEntryRow() const {
    for (int r = kLogCapacity; r >= 1; --r)
        if (hasEntry(r)) return r;
    return 0;
}

void Zelvo::logMove(int coordinate, MoveDirection d) {
    for (int r = 1; r <= kLogCapacity; ++r) {
        if (hasEntry(r)) continue;
        auto& row = log_[static_cast<std::size_t>(r)];
        row[0] = std::to_string(r);
        row[1] = std::to_string(coordinate + 1);
        row[2] = std::string(directionText(d));
        notifyLog();
        return;
    }
}

void Zelvo::clearMoveLog() {
    for (auto& row : log_)
        for (auto& cell : row) cell.clear();
    notifyLog();
    scrollLogToTop();
}

void Zelvo::scrollLogToTop() {
    if (observer_) observer_->logScrolledToTop();
}

ParsedEntry Zelvo::parseEntry(int row) const {
    ParsedEntry entry;
    entry.v = static_cast<long long>(intFromText(logCell(row, 1), 3)) - 1;
    std::string t = logCell(row, 2).substr(0, 2);
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (t == "LT")
        entry.direction = MoveDirection::Left;
    else if (t == "RT")
        entry.direction = MoveDirection::Right;
    else if (t == "UP")
        entry.direction = MoveDirection::Up;
    else
        entry.direction = MoveDirection::Down;
    return entry;
}

void Zelvo::placeEntry(const ParsedEntry& entry) {
    if (isRowMove(entry.direction)) {
        setCurrentRow(entry.v);
        setCurrentCol(entry.v);
    } else {
        setCurrentCol(entry.v);
        setCurrentRow(entry.v);
    }
}

void Zelvo::undoLast() {
    const int r = lastEntryRow();
    if (r == 0) return;
    const ParsedEntry entry = parseEntry(r);
    placeEntry(entry);
    applyRingMove(inverseOf(entry.direction));
    for (auto& cell : log_[static_cast<std::size_t>(r)]) cell.clear();
    notifyLog();
}

void Zelvo::undoAll() {
    do {
        undoLast();
    } while (hasEntry(1));
}

Message Zelvo::replayMoveLog() {
    if (!hasEntry(1)) return std::string(kMsgNoDataFound);
    for (int r = 1; r <= kLogCapacity; ++r) {
        if (!hasEntry(r)) continue;
        const ParsedEntry entry = parseEntry(r);
        placeEntry(entry);
        applyRingMove(entry.direction);
    }
    return std::nullopt;
}

}  // namespace zelvo
