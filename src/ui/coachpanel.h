// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The coach: how far the cube is from solved, the moves of this game against
// the shortest, whether the last move helped and, when asked, which moves
// would. One more view of the session: it repaints on the session's game
// notices and reads the session's game as it paints. Black on white with the log's
// grey frame; under a dark palette Base, Text and Mid, as the log does.
#pragma once

#include <QStringList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "session/session.h"

class QPainter;

namespace zelvo::ui {

class SessionNotices;

class CoachPanel : public QWidget {
    Q_OBJECT
public:
    // Follows `notices`, which with its session must outlive the panel.
    explicit CoachPanel(const SessionNotices& notices, QWidget* parent = nullptr);

    bool showsHelpfulMoves() const { return showHelpful_; }
    // A line of its own under the text lines (the game's timer), counted in
    // neededHeight while shown; the panel places it.
    void setFooter(QWidget* footer);
    // Text added to the solved line, such as " in 1:05.3".
    void setSolvedSuffix(std::function<QString()> suffix) { solvedSuffix_ = std::move(suffix); }
    void setShowHelpfulMoves(bool show);

    // The panel's lines as they read: "Distance: 4", "Moves: 2",
    // "Shortest: 3", "Last move: farther", then the solved line and the
    // helpful moves where they apply.
    QStringList lines() const;
    // The lines as painted, each wrapped to the panel's width (a move such
    // as "4 LT" is never split).
    QStringList shownLines() const;
    // The height the shown lines take, padding included.
    int neededHeight() const;

    // What a screen reader hears of the coach after a command that moved
    // the cube or began a game: "Distance 4, closer.", "Distance 9." at a
    // game's beginning, "Solved in 7 moves, shortest 7.".
    static QString spokenSummary(const Game& game);
    // spokenSummary() for the command that just ended, once: empty when the
    // game has not changed since the last call.
    QString takeSpokenChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The lines with a no-break space inside each move, which wrapping keeps
    // together.
    QStringList displayLines() const;
    QStringList wrapped(const QStringList& lines) const;
    void refresh();
    void followGame();

    const Session& session_;
    bool showHelpful_ = false;
    // Counts the game's notices; spoken_ is the count last spoken.
    int gameNotices_ = 0;
    int spoken_ = 0;
    std::function<QString()> solvedSuffix_;
    QPointer<QWidget> footer_;
    void placeFooter() const;
    // The white (or Base) ground and the grey frame.
    void paintFrame(QPainter& painter) const;
    // Filled at the first paint after a change.
    mutable bool stale_ = true;
    bool firstPaintDone_ = false;
    mutable QStringList shown_;
};

}  // namespace zelvo::ui
