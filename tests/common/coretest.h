// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the test executables of the core.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <algorithm>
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

// A log row's three texts as "number|index|direction".
inline QString logRowText(const zelvo::MoveLog& log, int row) {
    const zelvo::MoveLog::Row& cells = log.row(row);
    return QString::fromStdString(cells[0] + "|" + cells[1] + "|" + cells[2]);
}

// The filled log rows as "number|index|direction" texts, row 1 first; stops
// at the last filled row, so a gap shows as an entry "||".
inline QStringList logEntries(const zelvo::Session& model) {
    QStringList entries;
    for (int r = 1; r <= model.log().lastEntryRow(); ++r) entries << logRowText(model.log(), r);
    return entries;
}

// Every cell of the log, row 0 included, as one text (for "nothing changed").
inline QString logDump(const zelvo::Session& model) {
    QStringList rows;
    for (int r = 0; r < zelvo::kLogRows; ++r) rows << logRowText(model.log(), r);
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

// A view that repaints from the session on its notices, as the window's
// views do: it keeps its own copy of the net, the current cell, the log and
// the colours, and reads a part from the session only when a notice says
// that part changed. After a command, shows() is what it would show (stale
// where a notice was missing or came before its change), and told() what it
// was told changed, each part once in the order it was first told: "net",
// "cell", "rows 2-3" (every row told, as one range), "log reset",
// "colours: face 4", "colours: reset" or "colours: loaded". How many
// notices told it so does not show: a command may merge them.
class SessionView : public zelvo::SessionObserver {
public:
    explicit SessionView(const zelvo::Session& session) : session_(session) {
        net_ = session.net();
        cell_ = session.current();
        readLogRows(0, zelvo::kLogRows - 1);
        colors_ = session.faceColors();
    }
    void netChanged() override {
        net_ = session_.net();
        tell(QStringLiteral("net"));
    }
    void currentCellChanged() override {
        cell_ = session_.current();
        tell(QStringLiteral("cell"));
    }
    void logRowsChanged(int first, int last) override {
        readLogRows(first, last);
        firstRow_ = std::min(firstRow_, first);
        lastRow_ = std::max(lastRow_, last);
        tell(QStringLiteral("rows"));
    }
    void logReset() override {
        readLogRows(0, zelvo::kLogRows - 1);
        tell(QStringLiteral("log reset"));
    }
    void colorsChanged(const zelvo::ColorChange& change) override {
        using Kind = zelvo::ColorChange::Kind;
        if (change.kind == Kind::OneFace)
            colors_[static_cast<std::size_t>(change.face)] = session_.faceColors()[static_cast<std::size_t>(change.face)];
        else
            colors_ = session_.faceColors();
        tell(change.kind == Kind::OneFace ? QStringLiteral("colours: face %1").arg(change.face)
             : change.kind == Kind::Reset ? QStringLiteral("colours: reset")
                                          : QStringLiteral("colours: loaded"));
    }

    QString told() const {
        QStringList parts = told_;
        for (QString& part : parts)
            if (part == QLatin1String("rows")) part = QStringLiteral("rows %1-%2").arg(firstRow_).arg(lastRow_);
        return parts.join(QStringLiteral(", "));
    }
    // The view's copy as text: net, current cell, every log row, colours.
    QString shows() const { return text(net_, cell_, log_, colors_); }
    // The same text of what the session holds now.
    static QString sessionText(const zelvo::Session& s) {
        QStringList log;
        for (int r = 0; r < zelvo::kLogRows; ++r) log << logRowText(s.log(), r);
        return text(s.net(), s.current(), log, s.faceColors());
    }

private:
    static QString text(const zelvo::Net& net, zelvo::GridCell cell, const QStringList& log,
                        const zelvo::FaceColorTable& colors) {
        QStringList colorTexts;
        for (zelvo::ColorValue c : colors) colorTexts << QString::number(c, 16);
        return netText(net) + QStringLiteral("\ncurrent: ") + cellText(cell) + QStringLiteral("\nlog:\n") +
               log.join(QLatin1Char('\n')) + QStringLiteral("\ncolours: ") + colorTexts.join(QLatin1Char(' '));
    }
    void readLogRows(int first, int last) {
        while (log_.size() < zelvo::kLogRows) log_ << QString();
        for (int r = first; r <= last; ++r) log_[r] = logRowText(session_.log(), r);
    }
    void tell(const QString& part) {
        if (!told_.contains(part)) told_ << part;
    }

    const zelvo::Session& session_;
    zelvo::Net net_{};
    zelvo::GridCell cell_{};
    QStringList log_;
    zelvo::FaceColorTable colors_{};
    QStringList told_;
    int firstRow_ = zelvo::kLogRows;
    int lastRow_ = -1;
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
