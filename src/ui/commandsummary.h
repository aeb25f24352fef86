// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One short spoken summary per command, command first: what the command
// changed in the net and the move log, found by comparing the session
// before and after it. "Shift Lt, row 4. 8 cells changed.", "Undo last:
// 4 LT undone. 8 cells changed.", "Clear: 5 entries removed.".
//
// The window starts a summary when a command starts, takes what changed from
// finish() when it ends, and announces text() for it. Others add their own sentence through a contributor,
// called once per summary with what the command changed; its text, when not
// empty, follows the summary's own.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "session/session.h"

namespace zelvo::ui {

// What one command changed.
struct CommandChanges {
    // Cells of the net whose sticker or colour index changed.
    int cellsChanged = 0;
    // Entries as "4 LT", in log order: rows that hold an entry they did not
    // hold before, and rows whose entry went or was replaced.
    QStringList entriesAdded;
    QStringList entriesRemoved;

    bool any() const { return cellsChanged > 0 || !entriesAdded.isEmpty() || !entriesRemoved.isEmpty(); }
};

class CommandSummary : public QObject {
    Q_OBJECT
public:
    // How the summary speaks of the log.
    enum class Kind {
        Shift,  // the title names the move; an entry that was not logged is said
        Undo,   // entries removed are "undone"
        Redo,   // entries added are "redone"
        Other,  // entries "logged" and "removed"
    };
    using Contributor = std::function<QString(const CommandChanges&)>;

    // `session` must outlive the summary.
    explicit CommandSummary(const Session& session, QObject* parent = nullptr);

    // Starts a command: remembers the net and the log. A begin() inside a
    // command belongs to the outer one.
    void begin(const QString& title, Kind kind = Kind::Other);
    // A message box spoke for the command (a refusal, an error, a result).
    void noteMessage();
    // A command that ended, as its summary will speak of it.
    struct Ended {
        QString title;
        Kind kind = Kind::Other;
        CommandChanges changes;
    };
    // Ends the command begun by the matching begin(). For the outermost
    // command, what it changed; nothing for an inner command, and when
    // nothing changed and a message box spoke.
    std::optional<Ended> finish();
    // The summary of an ended command: its own words ("<title>: nothing
    // changed." when nothing changed), then the contributors'. Written
    // before the next command begins, the contributors see the state the
    // command left.
    QString text(const Ended& ended);

    // Adds a contributor; it is called for every summary from then on.
    void addContributor(Contributor contributor);

    // The summary's own words for a command with these changes.
    static QString compose(const QString& title, Kind kind, const CommandChanges& changes);
    // What changed from one net and log to another.
    static CommandChanges compare(const Net& netBefore, const MoveLog& logBefore, const Net& netAfter,
                                  const MoveLog& logAfter);

private:
    const Session& session_;
    std::vector<Contributor> contributors_;
    int depth_ = 0;
    QString title_;
    Kind kind_ = Kind::Other;
    bool messageShown_ = false;
    std::optional<Net> netBefore_;
    std::optional<MoveLog> logBefore_;
};

}  // namespace zelvo::ui
