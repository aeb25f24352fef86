// The program's whole mutable state and the operations on it: the net, the
// face colours, the current cell, the move log, the cube commands, undo,
// replay and the scrambler. No Qt: the window observes it and pulls from it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/net.h"
#include "model/rings.h"

namespace zelvo {

// The move log: 50 rows x 3 text columns. Row 0 is the view's header row and
// stays empty; rows 1..49 hold entries (entry number, index "3"/"4", direction).
inline constexpr int kLogRows = 50;
inline constexpr int kLogCols = 3;
inline constexpr int kLogCapacity = kLogRows - 1;
using MoveLog = std::array<std::array<std::string, kLogCols>, kLogRows>;

// What a log entry means once parsed: v is the 0-based ring coordinate.
struct ParsedEntry {
    long long v = 2;
    MoveDirection direction = MoveDirection::Down;
};

// Told whenever the state changes, so views can repaint. All calls are
// synchronous; an observer must not call back into mutating operations.
class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    virtual void netRepaintRequested() {}
    virtual void currentCellChanged() {}
    virtual void logChanged() {}
    virtual void logScrolledToTop() {}
};

// A source of fair random bits for the scrambler; reseed() is called once per
// scramble, before the first bit.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual bool bit() = 0;
};

// std::mt19937 seeded from the clock at each reseed().
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    ~ClockRandomSource() override;
    void reseed() override;
    bool bit() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Message texts shown to the user in a plain message box.
inline constexpr const char* kMsgSelectRows = "you must select rows 3 or 4 only";
inline constexpr const char* kMsgSelectColumns = "you must select columns 3 or 4 only";
inline constexpr const char* kMsgNoDataFound = "No data found";

// Operations that can end with a message for the user return it; errors
// (ZelvoError) end the operation with the state it had reached.
using Message = std::optional<std::string>;

class Zelvo {
public:
    Zelvo();

    void setObserver(ModelObserver* observer) { observer_ = observer; }

    // --- Net -------------------------------------------------------------
    const Net& net() const { return net_; }
    // Precondition: 0 <= row < 8, 0 <= col < 6.
    CellCode cell(int row, int col) const {
        return net_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    // Copies DefaultNet into the net and requests a repaint.
    void resetNet();
    // For tests and tools: replace the whole net (requests a repaint).
    void setNet(const Net& net);

    // --- Current cell ------------------------------------------------------
    GridCell current() const { return current_; }
    // Throw ZelvoError(kGridIndexError) outside 0..7 / 0..5, leaving that
    // coordinate unchanged.
    void setCurrentRow(long long row);
    void setCurrentCol(long long col);
    // Row first, then column.
    void setCurrent(GridCell cell);

    // --- Face colours --------------------------------------------------------
    const FaceColorTable& faceColors() const { return colors_; }
    ColorValue faceColor(int index) const;  // throws kRangeCheckError outside 0..6
    void setFaceColor(int index, ColorValue value);  // throws kRangeCheckError outside 0..6
    void setFaceColors(const FaceColorTable& colors);
    void resetFaceColors();

    // --- Ring moves (no guard, no log; each single step requests a repaint) -
    void shiftRowLeft();
    void shiftRowRight();
    void shiftColumnUp();
    void shiftColumnDown();
    void applyRingMove(MoveDirection d);

    // --- Cube commands ---------------------------------------------------------
    // The shift commands: guard on the current row (left/right) or column
    // (up/down), ring move, then LogMove. Returns the guard's message when
    // refused (nothing changes then).
    Message shift(MoveDirection d);
    // "Reset cube": clear the log, reset the net, repaint. Current cell and
    // colours stay.
    void resetCube();

    // --- Move log -----------------------------------------------------------
    const MoveLog& log() const { return log_; }
    // Precondition: 0 <= row < 50, 0 <= col < 3.
    const std::string& logCell(int row, int col) const {
        return log_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    void setLogCell(int row, int col, std::string text);
    bool hasEntry(int row) const { return !logCell(row, 0).empty(); }
    // Number of the last filled row (1..49), 0 when the log is empty.
    int lastEntryRow() const;

    // Appends (coordinate + 1, direction) into the first empty row; does
    // nothing when all 49 rows are filled.
    void logMove(int coordinate, MoveDirection d);
    // Empties all 50 x 3 cells and scrolls the view to row 1.
    void clearMoveLog();
    // Asks the log view to show row 1 at the top.
    void scrollLogToTop();
    ParsedEntry parseEntry(int row) const;
    // Sets the current cell to column v, row v: row first for left/right,
    // column first for up/down. Throws the grid's range error.
    void placeEntry(const ParsedEntry& entry);
    // Undoes the last entry (no-op on an empty log). An entry that cannot be
    // placed throws and stays in the log.
    void undoLast();
    // Undo last at least once, then again while row 1 holds an entry.
    void undoAll();
    // Applies every entry in order to the present net; "No data found" when
    // row 1 is empty. Stops with the range error at an entry it cannot place.
    Message replayMoveLog();

    // --- Scrambler ------------------------------------------------------------
    // The key filter of the scrambler edit: backspace and digits pass.
    static bool scramblerKeyPasses(char32_t ch) { return ch == 8 || (ch >= U'0' && ch <= U'9'); }
    // On a change of the edit's text: n := integer value (0 when not a
    // number); for n > 0, reset the cube and perform n groups.
    void scrambleFromText(std::string_view text, RandomSource& random);
    void scramble(int groups, RandomSource& random);

private:
    void notifyNet();
    void notifyLog();

    Net net_{};
    Net snapshot_{};
    FaceColorTable colors_ = DefaultFaceColors;
    GridCell current_{3, 3};
    MoveLog log_{};
    ModelObserver* observer_ = nullptr;
};

}  // namespace zelvo
