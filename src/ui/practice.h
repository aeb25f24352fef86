// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's practice tools beside the coach: "All shortest solutions...",
// "Statistics...", the game timer and the statistics it records. Follows the
// session's games; the window tells it when help is used and whether the
// coach shows.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "session/practicerecord.h"
#include "session/session.h"
#include "ui/statisticsstore.h"

class QDialog;
class QMainWindow;
class QMenu;
class QWidget;

namespace zelvo::ui {

class CoachPanel;
class Prompts;
class TimerLine;

class SessionNotices;

class Practice : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString statisticsPath;      // default: StatisticsStore::defaultPath()
        GameTimer::Clock clock;      // default: the steady clock
        // Shows a dialog modally; default QDialog::exec.
        std::function<void(QDialog&)> showDialog;
    };

    // Follows `notices`, which with its session must outlive this object, as
    // must `prompts`, which asks its questions; the timer pauses while a
    // modal dialog blocks `window`.
    Practice(QMainWindow* window, const SessionNotices& notices, Prompts& prompts, Options options = {});
    ~Practice() override;

    // "All shortest solutions..." and "Statistics..." at the end of `solve`.
    void addMenuItems(QMenu* solve);
    // The line "Time: m:ss.s" under the coach's lines, shown for games that
    // began away from the start layout.
    TimerLine* addTimerLine(CoachPanel* panel);

    // Any help (hint, solve, solution, all solutions).
    void helpUsed();
    // What the coach shows: its distance and verdict, and the helpful moves
    // (which count as help while on screen).
    void coachChoices(bool shown, bool helpfulMoves);
    // For tests: how dialogs are shown and questions asked.
    void setDialogShower(std::function<void(QDialog&)> show) { options_.showDialog = std::move(show); }

    const GameTimer& timer() const { return record_.timer(); }
    // Whether the timer belongs on screen: the game began away from the start.
    bool timerShown() const;
    // " in m:ss.s" for the solved line.
    QString solvedTimeText() const;
    // The timer's start and stop, each said once per game: "Timer
    // started." after the game's first move, "Timer stopped at m:ss.s."
    // after the solve; empty otherwise, and for a game without a timer.
    QString takeSpokenTimerChange();
    StatisticsStore& store() { return store_; }

    void showAllSolutions();
    void showStatistics();

private:
    // A game began or made a ring move.
    void gameChanged();
    void showTimerLine();

    QMainWindow* window_;
    const Session& session_;
    Prompts& prompts_;
    Options options_;
    StatisticsStore store_;
    PracticeRecord record_;
    QPointer<TimerLine> timerLine_;
    QPointer<CoachPanel> panel_;
    bool helpfulShown_ = false;  // on screen: coach shown with helpful moves
    bool startSpoken_ = false;   // this game's "Timer started." was said
    bool stopSpoken_ = false;
};

}  // namespace zelvo::ui
