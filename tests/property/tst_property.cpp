// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random command sequences against the core, with the state checked after
// every step.
//
// The commands are those a user can give: a shift from any of the 48 cells
// (refused ones included), undo last, undo all, clear, reset cube, the
// scrambler and save followed by open. After each step the net and log
// invariants must hold. Besides, the test keeps its own record of what the
// log must be able to undo: the net when the log was last emptied (the base)
// and the net before each logged move. While no move has been lost to a full
// log, undo last must give back the net before the last move, undo all must
// give the base, and a save followed by an open must give the same net (when
// the base is the start layout) and the same log.
//
// The seed is fixed (kDefaultSeed) and printed; ZELVO_PROPERTY_SEED runs
// another, and ZELVO_PROPERTY_STEPS changes the run's length.
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "invariants.h"
#include "model/error.h"
#include "session/session.h"

using namespace zelvo;

namespace {

constexpr int kDefaultSteps = 30000;

std::string netText(const Net& net) {
    std::ostringstream out;
    for (const auto& row : net) {
        for (const CellCode code : row) out << ' ' << code;
        out << " /";
    }
    return out.str();
}

std::string dirText(MoveDirection d) { return std::string(directionText(d)); }

// The cells one accepted move may touch: its row with the two foot cells the
// row ring closes through, or its whole column.
bool onMovedRing(MoveDirection d, int coordinate, int row, int col) {
    if (isRowMove(d)) return row == coordinate || ((col == 2 || col == 3) && row == 9 - coordinate);
    return col == coordinate;
}

// The scrambler's random bits from the test's generator.
class SeededBits final : public RandomSource {
public:
    explicit SeededBits(std::mt19937_64& engine) : engine_(engine) {}
    void reseed() override { ++reseeds; }
    bool bit() override { return (engine_() >> 63) != 0; }
    int reseeds = 0;

private:
    std::mt19937_64& engine_;
};

struct Counts {
    int shifts = 0, refused = 0, lostToFullLog = 0, undoLast = 0, undoLastChecked = 0, undoAll = 0,
        undoAllChecked = 0, clears = 0, resets = 0, scrambles = 0, saves = 0, reopenedNetChecked = 0;
};

// One run of random commands; every check returns what went wrong, or "".
class Run {
public:
    Run(std::uint64_t seed, const std::filesystem::path& file) : engine_(seed), bits_(engine_), file_(file) {}

    std::string step();
    const Counts& counts() const { return counts_; }
    const std::deque<std::string>& recent() const { return recent_; }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    void note(std::string what) {
        recent_.push_back(std::move(what));
        if (recent_.size() > 12) recent_.pop_front();
    }
    // The log has just been emptied on the net it now holds.
    void rebase() {
        base_ = model_.net();
        before_.clear();
        consistent_ = true;
    }

    std::string shift();
    std::string undoLast();
    std::string undoAll();
    std::string clear();
    std::string reset();
    std::string scramble();
    std::string saveThenOpen();

    std::mt19937_64 engine_;
    SeededBits bits_;
    std::filesystem::path file_;
    Session model_;
    Net base_ = DefaultNet;
    std::vector<std::optional<Net>> before_;  // net before each logged move, when known
    bool consistent_ = true;                  // no move lost since the log was emptied
    int episodeLeft_ = 0;
    bool shiftsOnly_ = false;
    Counts counts_;
    std::deque<std::string> recent_;
};

std::string Run::step() {
    // Episodes of plain shifts fill the log to its end; mixed episodes use
    // every command.
    if (episodeLeft_ == 0) {
        shiftsOnly_ = below(4) == 0;
        episodeLeft_ = 1 + below(shiftsOnly_ ? 120 : 40);
    }
    --episodeLeft_;

    std::string broken;
    const int pick = shiftsOnly_ ? 0 : below(100);
    if (pick < 62)
        broken = shift();
    else if (pick < 78)
        broken = undoLast();
    else if (pick < 82)
        broken = undoAll();
    else if (pick < 85)
        broken = clear();
    else if (pick < 88)
        broken = reset();
    else if (pick < 94)
        broken = scramble();
    else
        broken = saveThenOpen();
    if (!broken.empty()) return broken;

    if (std::string v = invariants::stateViolation(model_); !v.empty()) return v;
    const GridCell c = model_.current();
    if (c.col < 0 || c.col >= kNetCols || c.row < 0 || c.row >= kNetRows) return "current cell outside the grid";
    if (model_.faceColors() != DefaultFaceColors) return "a colour changed";
    if (consistent_ && before_.size() != static_cast<std::size_t>(model_.log().lastEntryRow()))
        return "the log has " + std::to_string(model_.log().lastEntryRow()) + " entries, " +
               std::to_string(before_.size()) + " moves were logged";
    return {};
}

std::string Run::shift() {
    ++counts_.shifts;
    // Most cells lie on a ring for at least one direction; refused shifts
    // still come up often.
    const GridCell cell{below(3) == 0 ? below(kNetCols) : 2 + below(2), below(3) == 0 ? below(kNetRows) : 2 + below(2)};
    const auto d = static_cast<MoveDirection>(below(4));
    note("shift " + dirText(d) + " at col " + std::to_string(cell.col) + " row " + std::to_string(cell.row));
    model_.setCurrent(cell);
    const Net netBefore = model_.net();
    const MoveLog logBefore = model_.log();
    const int n = model_.log().lastEntryRow();

    const Message message = model_.shift(d);
    const int coordinate = isRowMove(d) ? cell.row : cell.col;
    if (coordinate != 2 && coordinate != 3) {
        ++counts_.refused;
        if (message != std::string(isRowMove(d) ? kMsgSelectRows : kMsgSelectColumns))
            return "a refused shift gave the wrong message";
        if (model_.net() != netBefore || model_.log() != logBefore || model_.current() != cell)
            return "a refused shift changed the state";
        return {};
    }
    if (message) return "an accepted shift said \"" + *message + "\"";
    if (model_.current() != cell) return "a shift moved the current cell";
    if (model_.net() == netBefore) return "a shift left the net as it was";
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetCols; ++c)
            if (!onMovedRing(d, coordinate, r, c) && codeAt(model_.net(), {c, r}) != codeAt(netBefore, {c, r}))
                return "a shift changed cell (row " + std::to_string(r) + ", col " + std::to_string(c) +
                       ") off its ring";

    if (n == kLogCapacity) {
        ++counts_.lostToFullLog;
        if (model_.log() != logBefore) return "a shift changed a full log";
        consistent_ = false;
        return {};
    }
    if (model_.log().lastEntryRow() != n + 1) return "an accepted shift was not logged";
    const std::string& index = model_.log().cell(n + 1, LogColumn::Index);
    const std::string& direction = model_.log().cell(n + 1, LogColumn::Direction);
    if (index != std::to_string(coordinate + 1) || direction != dirText(d))
        return "the new entry reads \"" + index + " " + direction + "\"";
    before_.push_back(netBefore);
    return {};
}

std::string Run::undoLast() {
    ++counts_.undoLast;
    note("undo last");
    const int n = model_.log().lastEntryRow();
    const Net netBefore = model_.net();
    try {
        model_.undoLast();
    } catch (const ZelvoError& e) {
        return std::string("undo last threw \"") + e.what() + "\"";
    }
    if (n == 0) return model_.net() == netBefore ? std::string() : "undo last on an empty log changed the net";
    if (model_.log().lastEntryRow() != n - 1) return "undo last did not remove exactly one entry";
    if (consistent_) {
        const std::optional<Net> expected = before_.back();
        before_.pop_back();
        if (expected) {
            ++counts_.undoLastChecked;
            if (model_.net() != *expected)
                return "undo last gave" + netText(model_.net()) + " instead of" + netText(*expected);
        }
    }
    if (n == 1) rebase();  // an empty log again, on the net there is now
    return {};
}

std::string Run::undoAll() {
    ++counts_.undoAll;
    note("undo all");
    try {
        model_.undoAll();
    } catch (const ZelvoError& e) {
        return std::string("undo all threw \"") + e.what() + "\"";
    }
    if (model_.log().lastEntryRow() != 0) return "undo all left entries";
    if (consistent_) {
        ++counts_.undoAllChecked;
        if (model_.net() != base_)
            return "undo all gave" + netText(model_.net()) + " instead of the net the log started on" +
                   netText(base_);
    }
    rebase();
    return {};
}

std::string Run::clear() {
    ++counts_.clears;
    note("clear");
    const Net netBefore = model_.net();
    model_.clearMoveLog();
    if (model_.log().lastEntryRow() != 0) return "clear left entries";
    if (model_.net() != netBefore) return "clear changed the net";
    rebase();
    return {};
}

std::string Run::reset() {
    ++counts_.resets;
    note("reset cube");
    const GridCell cell = model_.current();
    model_.resetCube();
    if (model_.net() != DefaultNet) return "reset cube did not give the start layout";
    if (model_.log().lastEntryRow() != 0) return "reset cube left entries";
    if (model_.current() != cell) return "reset cube moved the current cell";
    rebase();
    return {};
}

std::string Run::scramble() {
    ++counts_.scrambles;
    const int groups = below(10);  // the edit takes one digit
    note("scramble " + std::to_string(groups));
    const Net netBefore = model_.net();
    const MoveLog logBefore = model_.log();
    const int reseeds = bits_.reseeds;
    model_.scrambleFromText(std::to_string(groups), bits_);
    if (groups == 0) {
        if (model_.net() != netBefore || model_.log() != logBefore || bits_.reseeds != reseeds)
            return "scramble 0 changed something";
        return {};
    }
    const int n = model_.log().lastEntryRow();
    if (n < groups || n > 2 * groups)
        return std::to_string(groups) + " groups logged " + std::to_string(n) + " moves";
    // Starts from the reset cube and logs every move it makes.
    base_ = DefaultNet;
    before_.assign(static_cast<std::size_t>(n), std::nullopt);
    consistent_ = true;
    return {};
}

std::string Run::saveThenOpen() {
    ++counts_.saves;
    note("save then open");
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    const int n = model_.log().lastEntryRow();
    const Net netBefore = model_.net();
    const MoveLog logBefore = model_.log();
    Message message;
    try {
        message = model_.saveMoveData(file_);
    } catch (const ZelvoError& e) {
        return std::string("save threw \"") + e.what() + "\"";
    }
    if (n == 0) {
        if (message != std::string(kMsgNoDataToSave)) return "saving an empty log gave the wrong message";
        if (std::filesystem::exists(file_)) return "saving an empty log wrote a file";
        return {};
    }
    if (message != std::string(kMsgDataSaved)) return "save gave the wrong message";

    try {
        message = model_.openMoveData(file_);
    } catch (const ZelvoError& e) {
        return std::string("opening a saved file threw \"") + e.what() + "\"";
    }
    if (message) return "opening a saved file said \"" + *message + "\"";
    if (model_.log() != logBefore) return "open after save gave another log";
    if (consistent_ && base_ == DefaultNet) {
        ++counts_.reopenedNetChecked;
        if (model_.net() != netBefore)
            return "open after save gave" + netText(model_.net()) + " instead of" + netText(netBefore);
    }
    // The open replays the log on the reset cube.
    if (!consistent_ || base_ != DefaultNet) before_.assign(static_cast<std::size_t>(n), std::nullopt);
    base_ = DefaultNet;
    consistent_ = true;
    return {};
}

// The seed of a run when ZELVO_PROPERTY_SEED is not set: every run of the
// suite takes the same path, so a failure repeats on any machine.
constexpr std::uint64_t kDefaultSeed = 20260101;

// ZELVO_PROPERTY_SEED (decimal, or hex with 0x), else kDefaultSeed. Text that
// is not a number gives nullopt, so a mistyped seed is not silently ignored.
std::optional<std::uint64_t> seedFromEnvironment(bool* given) {
    *given = qEnvironmentVariableIsSet("ZELVO_PROPERTY_SEED");
    if (!*given) return kDefaultSeed;
    bool ok = false;
    const qulonglong value = qgetenv("ZELVO_PROPERTY_SEED").trimmed().toULongLong(&ok, 0);
    if (!ok) return std::nullopt;
    return value;
}

int stepsFromEnvironment() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("ZELVO_PROPERTY_STEPS", &ok);
    return ok && steps > 0 ? steps : kDefaultSteps;
}

}  // namespace

class TestProperty : public QObject {
    Q_OBJECT

private slots:
    void randomCommandSequences();
};

void TestProperty::randomCommandSequences() {
    bool given = false;
    const std::optional<std::uint64_t> chosen = seedFromEnvironment(&given);
    if (!chosen)
        QFAIL(qPrintable(QStringLiteral("ZELVO_PROPERTY_SEED=\"%1\" is not a number")
                             .arg(QString::fromLocal8Bit(qgetenv("ZELVO_PROPERTY_SEED")))));
    const std::uint64_t seed = *chosen;
    const int steps = stepsFromEnvironment();
    qInfo("seed %llu (%s), %d steps; repeat with ZELVO_PROPERTY_SEED=%llu", static_cast<unsigned long long>(seed),
          given ? "from ZELVO_PROPERTY_SEED" : "the default", steps, static_cast<unsigned long long>(seed));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Run run(seed, std::filesystem::path(dir.filePath(QStringLiteral("game.ZEL")).toStdString()));
    for (int i = 1; i <= steps; ++i) {
        const std::string broken = run.step();
        if (!broken.empty()) {
            std::string trail;
            for (const std::string& s : run.recent()) trail += "\n    " + s;
            const std::string what = "seed " + std::to_string(seed) + ", step " + std::to_string(i) + ": " + broken +
                                     "\n  last commands:" + trail;
            QFAIL(what.c_str());
        }
    }

    const Counts& c = run.counts();
    qInfo("shifts %d (refused %d, lost to a full log %d), undo last %d (net checked %d), undo all %d (checked %d), "
          "clear %d, reset %d, scramble %d, save+open %d (net checked %d)",
          c.shifts, c.refused, c.lostToFullLog, c.undoLast, c.undoLastChecked, c.undoAll, c.undoAllChecked, c.clears,
          c.resets, c.scrambles, c.saves, c.reopenedNetChecked);
    // A run too short to reach these paths proves little about them.
    if (steps >= kDefaultSteps) {
        QVERIFY2(c.lostToFullLog > 0, "no run filled the log");
        QVERIFY2(c.undoLastChecked > 0 && c.undoAllChecked > 0 && c.reopenedNetChecked > 0,
                 "the undo and reopen comparisons never ran");
    }
}

QTEST_GUILESS_MAIN(TestProperty)
#include "tst_property.moc"
