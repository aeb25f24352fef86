// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the test executables of the core.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <string>
#include <vector>

#include "model/error.h"
#include "scriptedrandom.h"
#include "session/session.h"
#include "testnets.h"

Q_DECLARE_METATYPE(zelvo::Net)
Q_DECLARE_METATYPE(zelvo::MoveDirection)

namespace coretest {

// The net as eight text lines, so a failed comparison shows where it differs.
inline QString netText(const zelvo::Net& net) {
    QStringList rows;
    for (int r = 0; r < zelvo::kNetRows; ++r) {
        QStringList cells;
        for (int c = 0; c < zelvo::kNetCols; ++c)
            cells << QString::number(net[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        rows << QStringLiteral("row %1: %2").arg(r).arg(cells.join(QLatin1Char(' ')));
    }
    return rows.join(QLatin1Char('\n'));
}

// A net whose 48 cells all differ, so any misplaced cell shows.
inline zelvo::Net distinctNet() {
    zelvo::Net net{};
    for (int r = 0; r < zelvo::kNetRows; ++r)
        for (int c = 0; c < zelvo::kNetCols; ++c)
            net[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 100 + r * 10 + c;
    return net;
}

// The filled log rows as "number index direction" texts, row 1 first; stops
// at the last filled row, so a gap shows as an entry "| |".
inline QStringList logEntries(const zelvo::Session& model) {
    QStringList entries;
    for (int r = 1; r <= model.lastEntryRow(); ++r)
        entries << QString::fromStdString(model.logCell(r, 0) + "|" + model.logCell(r, 1) + "|" +
                                          model.logCell(r, 2));
    return entries;
}

// Every cell of the log, row 0 included, as one text (for "nothing changed").
inline QString logDump(const zelvo::Session& model) {
    QStringList rows;
    for (int r = 0; r < zelvo::kLogRows; ++r)
        rows << QString::fromStdString(model.logCell(r, 0) + "|" + model.logCell(r, 1) + "|" + model.logCell(r, 2));
    return rows.join(QLatin1Char('\n'));
}

inline QString cellText(zelvo::GridCell cell) {
    return QStringLiteral("col %1, row %2").arg(cell.col).arg(cell.row);
}

// Counts the session's notices of each kind.
class CountingObserver : public zelvo::SessionObserver {
public:
    void netChanged() override { ++netChanges; }
    void currentCellChanged() override { ++cellChanges; }
    void logRowsChanged(int first, int last) override {
        ++logChanges;
        changedRows.append(QStringLiteral("%1-%2").arg(first).arg(last));
    }
    void logReset() override { ++resets; }
    void colorsChanged(const zelvo::ColorChange&) override { ++colorChanges; }
    int netChanges = 0;
    int cellChanges = 0;
    int logChanges = 0;
    QStringList changedRows;
    int resets = 0;
    int colorChanges = 0;
};

// What a view that repaints on the session's notices can see: each kind of
// change, in order, a run of the same notice told once ("net" for the three
// steps of a right shift), as "net", "cell", "rows 2-3", "log reset",
// "colours: face 4", "colours: reset" or "colours: loaded".
class RecordingObserver : public zelvo::SessionObserver {
public:
    void netChanged() override { record(QStringLiteral("net")); }
    void currentCellChanged() override { record(QStringLiteral("cell")); }
    void logRowsChanged(int first, int last) override { record(QStringLiteral("rows %1-%2").arg(first).arg(last)); }
    void logReset() override { record(QStringLiteral("log reset")); }
    void colorsChanged(const zelvo::ColorChange& change) override {
        using Kind = zelvo::ColorChange::Kind;
        record(change.kind == Kind::OneFace ? QStringLiteral("colours: face %1").arg(change.face)
               : change.kind == Kind::Reset ? QStringLiteral("colours: reset")
                                            : QStringLiteral("colours: loaded"));
    }
    QString seen() const { return changes.join(QStringLiteral(", ")); }
    QStringList changes;

private:
    void record(const QString& change) {
        if (changes.isEmpty() || changes.last() != change) changes << change;
    }
};

// Runs `f` and returns the text of the ZelvoError it threw, or "" when it
// threw none (callers compare it with the text they expect).
template <typename F>
QString zelvoErrorOf(F&& f) {
    try {
        f();
    } catch (const zelvo::ZelvoError& e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

}  // namespace coretest
