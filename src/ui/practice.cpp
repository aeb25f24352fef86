// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>

#include "ui/allsolutionsdialog.h"
#include "ui/coachpanel.h"
#include "ui/prompts.h"
#include "ui/sessionnotices.h"
#include "ui/statisticsdialog.h"
#include "ui/timerline.h"

namespace zelvo::ui {

// The members are built in the order the class declares them: options_ before store_ and record_,
// which read it, and store_ before record_, whose callback writes to it. Changing that order would
// break both.
Practice::Practice(QMainWindow* window, const SessionNotices& notices, Prompts& prompts, Options options)
    : QObject(window),
      window_(window),
      session_(notices.session()),
      prompts_(prompts),
      options_(std::move(options)),
      store_(options_.statisticsPath),
      record_(options_.clock, [this](const Attempt& attempt) { store_.record(attempt); }) {
    // Calling an empty std::function throws, so the default is filled in once here and the show
    // methods call it unchecked.
    if (!options_.showDialog) options_.showDialog = [](QDialog& dialog) { dialog.exec(); };
    new ModalPause(window, record_.timer());
    connect(&notices, &SessionNotices::gameChanged, this, &Practice::gameChanged);
}

// Closing the program ends a challenge in progress unsolved.
Practice::~Practice() { record_.close(); }

void Practice::addMenuItems(QMenu* solve) {
    QAction* all = solve->addAction(tr("All &shortest solutions\u2026"));
    all->setObjectName(QStringLiteral("mnuAllSolutions"));
    connect(all, &QAction::triggered, this, &Practice::showAllSolutions);
    QAction* stats = solve->addAction(tr("S&tatistics\u2026"));
    stats->setObjectName(QStringLiteral("mnuStatistics"));
    connect(stats, &QAction::triggered, this, &Practice::showStatistics);
}

// The line's visibility is settled before the panel takes it as footer. The panel is its parent;
// both are held in QPointers, which turn null when the objects are deleted.
TimerLine* Practice::addTimerLine(CoachPanel* panel) {
    timerLine_ = new TimerLine(&record_.timer(), panel);
    panel_ = panel;
    showTimerLine();
    panel->setFooter(timerLine_);
    return timerLine_;
}

void Practice::showTimerLine() {
    if (!timerLine_) return;
    timerLine_->refresh();
    // The panel places the line under its lines; a move that leaves it
    // where it is leaves the panel to its own repaint, after the net's frame.
    const bool shown = timerShown();
    // Unequal means the line is already as wanted: hidden and not to be shown, or the reverse.
    // isHidden tells the line's own state even while its window is not visible, which isVisible
    // would not.
    if (timerLine_->isHidden() != shown) return;
    timerLine_->setVisible(shown);
    if (panel_) panel_->update();
}

void Practice::helpUsed() { record_.helpUsed(); }

// Helpful moves count only while the coach itself shows. The flag is kept so that gameChanged can
// mark the next game as well.
void Practice::coachChoices(bool shown, bool helpfulMoves) {
    record_.coachShown(shown);
    helpfulShown_ = shown && helpfulMoves;
    if (helpfulShown_) record_.helpUsed();
}

bool Practice::timerShown() const { return session_.game().startNet() != DefaultNet; }

QString Practice::solvedTimeText() const {
    return tr(" in %1").arg(QString::fromStdString(formatGameTime(record_.timer().elapsedMs())));
}

// The stop is tested first and sets both flags: if a game starts and ends between two calls, only
// the stop is said, and no late "Timer started." follows.
QString Practice::takeSpokenTimerChange() {
    const GameTimer& timer = record_.timer();
    if (!timerShown()) return {};
    if (timer.finished() && !stopSpoken_) {
        startSpoken_ = stopSpoken_ = true;
        return tr("Timer stopped at %1.").arg(QString::fromStdString(formatGameTime(timer.elapsedMs())));
    }
    if (timer.started() && !startSpoken_) {
        startSpoken_ = true;
        return tr("Timer started.");
    }
    return {};
}

void Practice::showAllSolutions() {
    // Marked before the dialog opens, so that looking at the solutions counts however the dialog
    // is closed.
    helpUsed();
    AllSolutionsDialog dialog(session_.net(), window_);
    options_.showDialog(dialog);
}

void Practice::showStatistics() {
    StatisticsDialog dialog(
        store_.statistics(),
        [this](QWidget* parent) { return prompts_.question(parent, tr("Clear all statistics?")); },
        [this] { store_.clear(); }, window_);
    options_.showDialog(dialog);
}

// A game's first notice has no moves; every later one follows a ring move.
void Practice::gameChanged() {
    const Game& game = session_.game();
    if (game.moves() == 0) {
        startSpoken_ = stopSpoken_ = false;
        // A challenge passes its shortest length, or 0 when that is not known; a game outside a
        // challenge passes nothing, so the two stay distinct.
        record_.gameBegan(game.inChallenge() ? std::optional<int>(game.shortest().value_or(0)) : std::nullopt);
        // Helpful moves still on screen help the new game too. This must follow gameBegan, so that
        // the mark falls on the new game.
        if (helpfulShown_) record_.helpUsed();
    } else {
        // The move is recorded before the solve it may bring about, so a game solved by its first
        // move still has that move noted first.
        record_.moved();
        if (game.solved()) record_.solved(game.moves());
    }
    showTimerLine();
}

}  // namespace zelvo::ui
