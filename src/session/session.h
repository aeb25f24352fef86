// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game session: owns the cube, the move log and the palette, runs every
// command of the program and tells its observers what changed. No Qt and no
// views: the window subscribes and each view repaints itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/movelog.h"
#include "model/cube.h"
#include "model/palette.h"
#include "session/game.h"
#include "session/random.h"

namespace zelvo {

// What a colour notice changed: one face colour (`face`, 0..6), or the
// whole table, back to the defaults or loaded from a style file.
struct ColorChange {
    enum class Kind { OneFace, Reset, Loaded };
    Kind kind = Kind::OneFace;
    int face = 0;
    bool operator==(const ColorChange&) const = default;
};

// Told of every change, synchronously, after it is made. An observer must
// not call back into commands.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    // Cell codes changed (once per ring step).
    virtual void netChanged() {}
    virtual void currentCellChanged() {}
    // Log rows first..last (0 is the header row) hold new text.
    virtual void logRowsChanged(int first, int last) { (void)first, (void)last; }
    // The whole log was replaced or emptied: it starts again from row 1.
    virtual void logReset() {}
    virtual void colorsChanged(const ColorChange& change) { (void)change; }
    // A game began, or the game counted a ring move (after that move's
    // netChanged notices).
    virtual void gameChanged() {}
};

// Message texts shown to the user in a plain message box.
inline constexpr const char* kMsgSelectRows = "you must select rows 3 or 4 only";
inline constexpr const char* kMsgSelectColumns = "you must select columns 3 or 4 only";
inline constexpr const char* kMsgNoDataFound = "No data found";
inline constexpr const char* kMsgNoDataToSave = "No data to save";
inline constexpr const char* kMsgDataSaved = "File(Zelvo data) was saved";
inline constexpr const char* kMsgStyleSaved = "File(Zelvo style) was saved";
inline constexpr const char* kMsgInvalidFile = "Invalid file";

// Commands that can end with a message for the user return it; errors
// (ZelvoError) end a command with the state it had reached.
using Message = std::optional<std::string>;

class SessionTestAccess;

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Observers are told in the order they were added; each must outlive
    // the session or be removed first.
    void addObserver(SessionObserver* observer);
    void removeObserver(SessionObserver* observer);

    // --- What the views read: one route to each ----------------------------------
    // The net (codeAt(net(), cell) for one cell) and the current cell.
    const Net& net() const { return cube_.net(); }
    GridCell current() const { return cube_.current(); }
    const MoveLog& log() const { return log_; }
    const FaceColorTable& faceColors() const { return palette_.colors(); }
    // The game in progress: it begins at the start, at "Reset cube", at the
    // end of a scramble or an open, and at a challenge; it counts every ring
    // move.
    const Game& game() const { return game_; }

    // --- The current cell ------------------------------------------------------
    // Row first, then column; each throws the grid's range error outside
    // 0..7 / 0..5, leaving that coordinate (and the column, when the row
    // fails) unchanged.
    void setCurrent(GridCell cell);
    // Sets the current cell to column v, row v: row first for left/right,
    // column first for up/down. Throws the grid's range error.
    void placeEntry(const ParsedEntry& entry);

    // --- Face colours -----------------------------------------------------------
    // Throws "Range check error" outside 0..6.
    void setFaceColor(int index, ColorValue value);
    void resetFaceColors();

    // --- Cube commands ------------------------------------------------------------
    // The shift commands: guard on the current row (left/right) or column
    // (up/down), ring move, then the log entry. Returns the guard's message
    // when refused (nothing changes then).
    Message shift(MoveDirection d);
    // "Reset cube": clear the log, reset the net. Current cell and colours stay.
    void resetCube();

    // --- Move log -----------------------------------------------------------------
    // Empties all 50 x 3 cells.
    void clearMoveLog();
    // Undoes the last entry (nothing on an empty log). An entry that cannot
    // be placed throws and stays in the log.
    void undoLast();
    // Undo last at least once, then again while row 1 holds an entry.
    void undoAll();
    // Each entry that undo empties goes on the redo list. Redo takes the
    // most recently undone entry, writes it back with its texts to the row
    // it came from, places it and applies its forward move; nothing when
    // the list is empty. Every command that moves the cube or replaces the
    // log empties the list.
    void redo();

    // --- Challenges -------------------------------------------------------------------
    // Empties the log and brings the net to where `setup` takes the start
    // layout, without logging the moves or moving the current cell; a new
    // game begins there. Until the next game, "Save Zelvo Data" writes a
    // file that replays to the net on screen (challenge.h).
    void startChallenge(std::vector<SolverMove> setup);

    // --- Scrambler ------------------------------------------------------------------
    // The key filter of the scrambler edit: backspace and digits pass.
    static bool scramblerKeyPasses(char32_t ch) { return ch == 8 || (ch >= U'0' && ch <= U'9'); }
    // On a change of the edit's text: n := integer value (0 when not a
    // number); for n > 0, reset the cube and perform n groups.
    void scrambleFromText(std::string_view text, RandomSource& random);

    // --- Files ------------------------------------------------------------------------
    // "No data to save" or, after writing, "File(Zelvo data) was saved";
    // during a challenge never "No data to save".
    Message saveMoveData(const std::filesystem::path& path) const;
    // Reads and checks the file before touching anything: an unreadable file
    // throws its open error, an empty one "List index out of bounds (0)", a
    // style file gives "Invalid file"; in those cases nothing changes.
    // Otherwise resets the cube, fills the log (at most 49 entries) and
    // replays it. A replay that stops at an entry it cannot place keeps the
    // entries up to that one and drops the later ones, never applied.
    Message openMoveData(const std::filesystem::path& path);
    // "File(Zelvo style) was saved".
    Message saveStyle(const std::filesystem::path& path) const;
    // "Invalid file" (nothing changed) or nothing when the colours were
    // loaded. Throws the open error, "List index out of bounds (0|1)" or, for
    // more than seven values, "Range check error"; nothing changes then.
    Message openStyle(const std::filesystem::path& path);

private:
    // The tests reach the commands below through SessionTestAccess
    // (tests/common/sessionaccess.h); nothing in the program uses them.
    friend class SessionTestAccess;

    // Copies DefaultNet into the net; a new game begins.
    void resetNet();
    // Replaces the whole net; a new game begins.
    void setNet(const Net& net);
    // The ring move alone, no guard and no log; each ring step is announced.
    void applyRingMove(MoveDirection d);
    void setFaceColors(const FaceColorTable& colors);
    // Precondition: 0 <= row < 50.
    void setLogCell(int row, LogColumn column, std::string text);
    // Applies every entry in order to the present net; "No data found" when
    // row 1 is empty. Stops with the range error at an entry it cannot place.
    Message replayMoveLog();
    // openMoveData and openStyle on a text already read.
    Message loadMoveDataText(std::string_view text);
    Message loadStyleText(std::string_view text);

    void setCurrentRow(long long row);
    void setCurrentCol(long long col);
    // Writes (coordinate + 1, direction) into the first empty row; nothing
    // when all 49 rows are filled.
    void logMove(int coordinate, MoveDirection d);
    void scramble(int groups, RandomSource& random);

    template <typename F>
    void notify(F&& f) {
        for (SessionObserver* o : observers_) f(*o);
    }
    void notifyRows(int first, int last);
    // The replay; `reached` is the last row it started on.
    Message replay(int& reached);
    void emptyRow(int row);
    // A new game at the net on screen.
    void beginGame();

    // An undone entry and the row it came from.
    struct UndoneEntry {
        int row;
        MoveLog::Row cells;
    };

    Cube cube_;
    MoveLog log_;
    std::vector<UndoneEntry> redo_;
    Palette palette_;
    Game game_;
    std::vector<SessionObserver*> observers_;
};

}  // namespace zelvo
