// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commandsummary.h"

namespace zelvo::ui {

namespace {

// Words what a command did to the net and the move log by comparing copies of them, so the command
// itself need not report anything. begin() copies both from the session, finish() compares the
// copies with the session's present state, and text() turns the result into sentences and adds the
// contributors' own. Calls to begin() and finish() must be paired: a shared depth counter lets
// only the outermost pair take and use the copies. The comparing and wording functions are static
// and use none of the object's state.
QString entryText(const MoveLog& log, int row) {
    return QString::fromStdString(log.cell(row, LogColumn::Index)) + QLatin1Char(' ') +
           QString::fromStdString(log.cell(row, LogColumn::Direction));
}

}  // namespace

CommandSummary::CommandSummary(const Session& session, QObject* parent) : QObject(parent), session_(session) {}

void CommandSummary::begin(const QString& title, Kind kind) {
    // An inner begin() only raises the count; the outer command's title, kind and copies stay as
    // they were.
    if (depth_++ > 0) return;
    title_ = title;
    kind_ = kind;
    messageShown_ = false;
    netBefore_ = session_.net();
    logBefore_ = session_.log();
}

void CommandSummary::noteMessage() {
    if (depth_ > 0) messageShown_ = true;
}

std::optional<CommandSummary::Ended> CommandSummary::finish() {
    // A finish() with no command open leaves the count at 0 instead of making it negative. An
    // inner one lowers it, say from 2 to 1, and returns nothing. Past this line both copies are
    // set, so they can be dereferenced.
    if (depth_ == 0 || --depth_ > 0) return std::nullopt;
    const CommandChanges changes = compare(*netBefore_, *logBefore_, session_.net(), session_.log());
    netBefore_.reset();
    logBefore_.reset();
    if (!changes.any() && messageShown_) return std::nullopt;
    return Ended{title_, kind_, changes};
}

QString CommandSummary::text(const Ended& ended) {
    QStringList sentences{compose(ended.title, ended.kind, ended.changes)};
    for (const Contributor& contributor : contributors_)
        if (QString part = contributor(ended.changes); !part.isEmpty()) sentences << part;
    return sentences.join(QLatin1Char(' '));
}

void CommandSummary::addContributor(Contributor contributor) { contributors_.push_back(std::move(contributor)); }

CommandChanges CommandSummary::compare(const Net& netBefore, const MoveLog& logBefore, const Net& netAfter,
                                       const MoveLog& logAfter) {
    CommandChanges changes;
    for (int row = 0; row < kNetRows; ++row)
        for (int col = 0; col < kNetCols; ++col)
            if (const GridCell cell{col, row}; isNetCell(cell) && codeAt(netBefore, cell) != codeAt(netAfter, cell))
                ++changes.cellsChanged;
    // Log rows count from 1, net rows from 0. An entry replaced in its row goes into both lists.
    for (int row = 1; row <= kLogCapacity; ++row) {
        if (logBefore.row(row) == logAfter.row(row)) continue;
        if (logBefore.hasEntry(row)) changes.entriesRemoved << entryText(logBefore, row);
        if (logAfter.hasEntry(row)) changes.entriesAdded << entryText(logAfter, row);
    }
    return changes;
}

QString CommandSummary::compose(const QString& title, Kind kind, const CommandChanges& changes) {
    if (!changes.any()) return tr("%1: nothing changed.").arg(title);
    QStringList logParts;
    const int removed = static_cast<int>(changes.entriesRemoved.size());
    if (removed == 1)
        logParts << (kind == Kind::Undo ? tr("%1 undone") : tr("%1 removed")).arg(changes.entriesRemoved.front());
    else if (removed > 1)
        logParts << (kind == Kind::Undo ? tr("%n entries undone", nullptr, removed)
                                        : tr("%n entries removed", nullptr, removed));
    // As with removals, a single entry is named and several are only counted.
    const int added = static_cast<int>(changes.entriesAdded.size());
    if (kind != Kind::Shift) {
        if (added == 1)
            logParts << (kind == Kind::Redo ? tr("%1 redone") : tr("%1 logged")).arg(changes.entriesAdded.front());
        else if (added > 1)
            logParts << (kind == Kind::Redo ? tr("%n entries redone", nullptr, added)
                                            : tr("%n entries logged", nullptr, added));
    }
    QStringList sentences;
    // Without log parts the title stands alone, as for a shift that removed nothing. Otherwise the
    // parts follow it, as in "Open: 2 entries removed, 4 LT logged."
    sentences << (logParts.isEmpty() ? title : tr("%1: %2").arg(title, logParts.join(QStringLiteral(", ")))) +
                     QLatin1Char('.');
    if (changes.cellsChanged > 0) sentences << tr("%n cell(s) changed.", nullptr, changes.cellsChanged);
    // The full log is inferred: the turn changed cells, yet no row gained an entry.
    if (kind == Kind::Shift && added == 0 && changes.cellsChanged > 0) sentences << tr("Not logged: the log is full.");
    return sentences.join(QLatin1Char(' '));
}

}  // namespace zelvo::ui
