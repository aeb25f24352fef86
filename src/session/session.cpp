// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <algorithm>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "model/error.h"
#include "session/challenge.h"

namespace zelvo {

// Runs commands against the cube, the move log, the palette and the game, then tells the observers
// what changed. Ring moves go through applyRingMove, which steps the cube and has the game count
// the move; shift adds a guard and a log entry around it, while undo, redo and replay first place
// the current cell from a log entry. The redo list holds entries that undo took off the log;
// shifts, loads and log clearing empty it.
Session::Session() = default;
Session::~Session() = default;

void Session::addObserver(SessionObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Session::removeObserver(SessionObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Session::notifyRows(int first, int last) {
    notify([&](SessionObserver& o) { o.logRowsChanged(first, last); });
}

// --- The cube ------------------------------------------------------------------

void Session::setCurrentRow(long long row) {
    cube_.setCurrentRow(row);
    notify([](SessionObserver& o) { o.currentCellChanged(); });
}

void Session::setCurrentCol(long long col) {
    cube_.setCurrentCol(col);
    notify([](SessionObserver& o) { o.currentCellChanged(); });
}

void Session::setCurrent(GridCell cell) {
    setCurrentRow(cell.row);
    setCurrentCol(cell.col);
}

void Session::resetNet() {
    cube_.reset();
    notify([](SessionObserver& o) { o.netChanged(); });
    beginGame();
}

void Session::setNet(const Net& net) {
    redo_.clear();
    cube_.setNet(net);
    notify([](SessionObserver& o) { o.netChanged(); });
    beginGame();
}

void Session::beginGame() {
    game_.begin(cube_.net());
    notify([](SessionObserver& o) { o.gameChanged(); });
}

void Session::applyRingMove(MoveDirection d) {
    const int coordinate = isRowMove(d) ? cube_.current().row : cube_.current().col;
    bool moved = false;
    // The cube is stepped only left or up here, so right and down also run as repeats of those
    // steps, as many as ringStepsOf gives. Each step that succeeds is announced at once, so
    // observers see the nets in between.
    for (int i = 0; i < ringStepsOf(d); ++i)
        if (isRowMove(d) ? cube_.stepRowLeft() : cube_.stepColumnUp()) {
            moved = true;
            notify([](SessionObserver& o) { o.netChanged(); });
        }
    if (!moved) return;
    // The game counts rings from 1 while cells count from 0: a left move at row 2 is passed on as
    // ring 3.
    game_.moved({coordinate + 1, d}, cube_.net());
    notify([](SessionObserver& o) { o.gameChanged(); });
}

// --- Face colours ------------------------------------------------------------------

void Session::setFaceColor(int index, ColorValue value) {
    palette_.setColor(index, value);
    notify([&](SessionObserver& o) { o.colorsChanged({ColorChange::Kind::OneFace, index}); });
}

void Session::setFaceColors(const FaceColorTable& colors) {
    palette_.setColors(colors);
    notify([](SessionObserver& o) { o.colorsChanged({ColorChange::Kind::Loaded, 0}); });
}

void Session::resetFaceColors() {
    palette_.reset();
    notify([](SessionObserver& o) { o.colorsChanged({ColorChange::Kind::Reset, 0}); });
}

// --- Cube commands -----------------------------------------------------------------

Message Session::shift(MoveDirection d) {
    const GridCell at = cube_.current();
    const int coordinate = isRowMove(d) ? at.row : at.col;
    // Coordinates count from 0, so 2 and 3 are the rows or columns the messages call 3 and 4. A
    // refused shift returns before the redo list is cleared.
    if (coordinate != 2 && coordinate != 3)
        return std::string(isRowMove(d) ? kMsgSelectRows : kMsgSelectColumns);
    redo_.clear();
    applyRingMove(d);
    logMove(coordinate, d);
    return std::nullopt;
}

void Session::resetCube() {
    clearMoveLog();
    resetNet();
}

// --- Move log ------------------------------------------------------------------------

void Session::setLogCell(int row, LogColumn column, std::string text) {
    log_.setCell(row, column, std::move(text));
    notifyRows(row, row);
}

void Session::logMove(int coordinate, MoveDirection d) {
    // append gives the row it wrote, with 0 for none, so a full log announces nothing and the move
    // already made on the cube stands.
    if (const int row = log_.append(coordinate, d)) notifyRows(row, row);
}

void Session::emptyRow(int row) {
    log_.clearRow(row);
    notifyRows(row, row);
}

void Session::clearMoveLog() {
    redo_.clear();
    log_.clear();
    notify([](SessionObserver& o) { o.logReset(); });
}

void Session::placeEntry(const ParsedEntry& entry) {
    if (isRowMove(entry.direction)) {
        // The first coordinate stays set if the second throws: a left entry with v = 6 moves the
        // row to 6, then fails on the column, whose range ends at 5.
        setCurrentRow(entry.v);
        setCurrentCol(entry.v);
    } else {
        setCurrentCol(entry.v);
        setCurrentRow(entry.v);
    }
}

void Session::undoLast() {
    const int r = log_.lastEntryRow();
    if (r == 0) return;
    const ParsedEntry entry = log_.parse(r);
    // Placing can throw, so it comes before the net, the redo list and the log are touched; a
    // failure leaves all three as they were.
    placeEntry(entry);
    // Calling shift here would clear the redo list and log the inverse as a new entry.
    applyRingMove(inverseOf(entry.direction));
    redo_.push_back({r, log_.row(r)});
    emptyRow(r);
}

void Session::redo() {
    if (redo_.empty()) return;
    const UndoneEntry undone = redo_.back();
    // The texts go back first because parse reads them from the log.
    log_.setRow(undone.row, undone.cells);
    const ParsedEntry entry = log_.parse(undone.row);
    // It was placed when it was undone, so it places now.
    placeEntry(entry);
    redo_.pop_back();
    notifyRows(undone.row, undone.row);
    applyRingMove(entry.direction);
}

void Session::undoAll() {
    do {
        // Works from the last entry upwards, so row 1 goes last and ends the loop. With row 1
        // empty and entries further down, just one is undone.
        undoLast();
    } while (log_.hasEntry(1));
}

Message Session::replayMoveLog() {
    int reached = 0;
    return replay(reached);
}

Message Session::replay(int& reached) {
    if (!log_.hasEntry(1)) return std::string(kMsgNoDataFound);
    for (int r = 1; r <= kLogCapacity; ++r) {
        if (!log_.hasEntry(r)) continue;
        // Set before placing, so that when the entry throws, the caller knows which row failed.
        reached = r;
        const ParsedEntry entry = log_.parse(r);
        placeEntry(entry);
        applyRingMove(entry.direction);
    }
    return std::nullopt;
}

// --- Files ---------------------------------------------------------------------------

Message Session::saveMoveData(const std::filesystem::path& path) const {
    const std::string text =
        game_.inChallenge() ? challengeMoveDataText(game_.challengeSetup(), log_, cube_.net()) : moveDataText(log_);
    if (text.empty()) return std::string(kMsgNoDataToSave);
    writeFileAtomic(path, text);
    return std::string(kMsgDataSaved);
}

Message Session::openMoveData(const std::filesystem::path& path) {
    return loadMoveDataText(readMoveDataText(path));
}

Message Session::loadMoveDataText(std::string_view text) {
    // Everything is checked before the cube and the log are touched.
    const auto rows = parseMoveData(text);
    if (!rows) return std::string(kMsgInvalidFile);
    redo_.clear();
    log_.clear();
    cube_.reset();
    for (std::size_t k = 0; k < rows->size(); ++k) log_.setRow(static_cast<int>(k) + 1, (*rows)[k]);
    notify([](SessionObserver& o) {
        o.logReset();
        o.netChanged();
    });
    // The replay applies the entries in order. Where it stops at an entry it
    // cannot place, the entries after it were never applied: they leave the
    // log, so undo never undoes a move that was not made.
    int reached = 0;
    try {
        const Message message = replay(reached);
        // The replayed moves were counted by the game before this one; the new game starts from
        // the net they led to.
        beginGame();
        return message;
    } catch (const ZelvoError&) {
        // With reached 3 and last 5, rows 4 and 5 are cleared and row 3, the one that failed,
        // stays. When the failing row is the last, nothing is cleared or announced.
        const int last = log_.lastEntryRow();
        for (int r = reached + 1; r <= last; ++r) log_.clearRow(r);
        if (last > reached) notifyRows(reached + 1, last);
        beginGame();
        throw;
    }
}

Message Session::saveStyle(const std::filesystem::path& path) const {
    writeFileAtomic(path, styleText(palette_.colors()));
    return std::string(kMsgStyleSaved);
}

Message Session::openStyle(const std::filesystem::path& path) { return loadStyleText(readStyleText(path)); }

Message Session::loadStyleText(std::string_view text) {
    const auto colors = parseStyle(text, palette_.colors());
    if (!colors) return std::string(kMsgInvalidFile);
    setFaceColors(*colors);
    return std::nullopt;
}

}  // namespace zelvo
