// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coachpanel.h"

#include <QEvent>
#include <QPainter>

#include "ui/afterframe.h"
#include "ui/sessionnotices.h"
#include "ui/theme.h"

namespace zelvo::ui {

namespace {

// Wrapping, painting, neededHeight() and placeFooter() all count with this one value; they must
// agree or text and footer would overlap.
constexpr int kPadding = 4;
constexpr QChar kNoBreakSpace(0x00A0);

// Tests for presence, not for zero: a distance of 0 reads "0", and only a missing value reads
// "unknown".
QString number(const std::optional<int>& n) {
    return n ? QString::number(*n) : CoachPanel::tr("unknown");
}

// "4 LT, 3 UP" with `space` between index and direction.
QString moveList(const std::vector<SolverMove>& moves, QChar space) {
    // Exactly two characters of each direction's text are taken, so that text must have at least
    // two. Index 4 with "LT" and a plain space gives "4 LT".
    QStringList items;
    for (const SolverMove& m : moves)
        items << QString::number(m.index) + space + QString::fromLatin1(directionText(m.direction).data(), 2);
    return items.join(QStringLiteral(", "));
}

QStringList coachLines(const Game& game, bool helpful, QChar space, const QString& solvedSuffix) {
    QStringList lines;
    lines << CoachPanel::tr("Distance: %1").arg(number(game.distance()));
    lines << CoachPanel::tr("Moves: %1").arg(game.moves());
    lines << CoachPanel::tr("Shortest: %1").arg(number(game.shortest()));
    switch (game.lastMove()) {
        case Verdict::Closer: lines << CoachPanel::tr("Last move: closer"); break;
        case Verdict::Farther: lines << CoachPanel::tr("Last move: farther"); break;
        case Verdict::None: lines << CoachPanel::tr("Last move: none"); break;
    }
    // The suffix is joined on after arg() has run, so a percent sign in it is not taken for a
    // placeholder. %n is filled by tr() from the move count, %1 by the shortest length.
    if (game.solved()) {
        lines << CoachPanel::tr("Solved in %n move(s) (shortest %1)", nullptr, game.moves())
                         .arg(number(game.shortest())) +
                     solvedSuffix;
    }
    if (helpful) {
        // Asked of the game only when the line is wanted.
        const std::vector<SolverMove> moves = game.helpfulMoves();
        lines << (moves.empty() ? CoachPanel::tr("Helpful moves: none")
                                : CoachPanel::tr("Helpful moves: %1").arg(moveList(moves, space)));
    }
    return lines;
}

}  // namespace

QString CoachPanel::spokenSummary(const Game& game) {
    // Solved is tested first: the move that solves the cube is announced as the solution and not
    // as "closer".
    if (game.solved()) {
        return tr("Solved in %n move(s), shortest %1.", nullptr, game.moves()).arg(number(game.shortest()));
    }
    switch (game.lastMove()) {
        case Verdict::Closer: return tr("Distance %1, closer.").arg(number(game.distance()));
        case Verdict::Farther: return tr("Distance %1, farther.").arg(number(game.distance()));
        case Verdict::None: break;
    }
    return tr("Distance %1.").arg(number(game.distance()));
}

CoachPanel::CoachPanel(const SessionNotices& notices, QWidget* parent) : QWidget(parent), session_(notices.session()) {
    setAccessibleName(tr("Coach"));
    connect(&notices, &SessionNotices::gameChanged, this, &CoachPanel::followGame);
}

void CoachPanel::followGame() {
    // takeSpokenChange() compares this count with the one last spoken. Two notices from one
    // command make it 2 against 0, which gives one summary; the next call finds 2 against 2 and
    // returns nothing.
    ++gameNotices_;
    // The lines are read anew at once; the panel is drawn in the frame after
    // the one that shows the move on the net.
    stale_ = true;
    updateAfterFrame(this);
}

QString CoachPanel::takeSpokenChange() {
    if (spoken_ == gameNotices_) return {};
    spoken_ = gameNotices_;
    return spokenSummary(session_.game());
}

void CoachPanel::setShowHelpfulMoves(bool show) {
    if (show == showHelpful_) return;
    showHelpful_ = show;
    refresh();
}

void CoachPanel::refresh() {
    stale_ = true;
    update();
}

QStringList CoachPanel::lines() const {
    return coachLines(session_.game(), showHelpful_, QLatin1Char(' '), solvedSuffix_ ? solvedSuffix_() : QString());
}

QStringList CoachPanel::displayLines() const {
    return coachLines(session_.game(), showHelpful_, kNoBreakSpace, solvedSuffix_ ? solvedSuffix_() : QString());
}

// Greedy wrapping that breaks at plain spaces only, so a move joined by a no-break space moves to
// the next line whole. If "Helpful moves: 4 LT," fits but adding "3 UP" does not, the first part
// is put out and "3 UP" starts the next line.
QStringList CoachPanel::wrapped(const QStringList& lines) const {
    const QFontMetrics metrics = fontMetrics();
    const int width = this->width() - 2 * kPadding;
    QStringList out;
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= width) {
            out << line;
            continue;
        }
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // The check for an empty line lets a word wider than the panel stand alone on its
            // line; without it an empty line would come out before such a word.
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                out << current;
                current = word;
            } else {
                current = longer;
            }
        }
        // The loop puts a line out only when the next word overflows it, so the last one is still
        // waiting here.
        out << current;
    }
    return out;
}

// Wraps on demand, so callers get lines that fit the current width and font even before a paint.
QStringList CoachPanel::shownLines() const {
    if (stale_) {
        shown_ = wrapped(displayLines());
        stale_ = false;
        placeFooter();
    }
    // Plain spaces go into a copy; `shown_` keeps its no-break spaces for painting.
    QStringList plain = shown_;
    for (QString& line : plain) line.replace(kNoBreakSpace, QLatin1Char(' '));
    return plain;
}

// For 4 lines of 16 pixels and no footer this gives 2 × 4 + 4 × 16 = 72. The footer is tested with
// isHidden() because isVisible() would be false while the panel itself is not yet shown.
int CoachPanel::neededHeight() const {
    const int footer = footer_ && !footer_->isHidden() ? footer_->height() : 0;
    return 2 * kPadding + static_cast<int>(shownLines().size()) * fontMetrics().height() + footer;
}

// The pointer is guarded and turns null if the footer is deleted elsewhere, hence the null checks
// wherever it is used.
void CoachPanel::setFooter(QWidget* footer) {
    footer_ = footer;
    stale_ = true;
    update();
}

// Under the lines as last wrapped.
void CoachPanel::placeFooter() const {
    // Reads `shown_`, so it must run after the lines are wrapped; called earlier, it would place
    // the footer by the old line count.
    if (!footer_) return;
    const int top = kPadding + static_cast<int>(shown_.size()) * fontMetrics().height();
    footer_->setGeometry(kPadding, top, width() - 2 * kPadding, footer_->sizeHint().height());
}

void CoachPanel::changeEvent(QEvent* event) {
    // A new font changes the widths that wrapping measured, a new palette the colours.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) refresh();
    QWidget::changeEvent(event);
}

void CoachPanel::resizeEvent(QResizeEvent* event) {
    // Marking is enough, since Qt repaints a resized widget by itself.
    stale_ = true;
    QWidget::resizeEvent(event);
}

void CoachPanel::paintFrame(QPainter& painter) const {
    const bool dark = isDarkPalette(palette());
    painter.fillRect(rect(), dark ? palette().color(QPalette::Base) : QColor(Qt::white));
    painter.setPen(dark ? palette().color(QPalette::Mid) : QColor(0xC0, 0xC0, 0xC0));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk to keep the right and bottom edges inside the panel.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CoachPanel::paintEvent(QPaintEvent*) {
    // The window's first frame shows the panel empty: its text (shaping and
    // drawing glyphs no other control uses yet) follows in the next frame,
    // so the window appears sooner. A shown footer needs the lines at once.
    if (!firstPaintDone_) {
        // Set before the early return, so the paint queued below goes on to the text; `stale_` is
        // left alone, so that paint still wraps the lines.
        firstPaintDone_ = true;
        if (!footer_ || footer_->isHidden()) {
            QPainter painter(this);
            paintFrame(painter);
            updateAfterFrame(this);
            return;
        }
    }
    if (stale_) {
        const QStringList display = displayLines();
        shown_ = wrapped(display);
        stale_ = false;
        setAccessibleDescription(display.join(QLatin1Char('\n')).replace(kNoBreakSpace, QLatin1Char(' ')));
        placeFooter();
    }
    QPainter painter(this);
    paintFrame(painter);
    // paintFrame() leaves its grey pen set, so the text colour has to be chosen after it.
    painter.setPen(isDarkPalette(palette()) ? palette().color(QPalette::Text) : QColor(Qt::black));
    const QFontMetrics metrics = fontMetrics();
    // drawText() takes the baseline, so the first line starts one ascent below the padding. The
    // step of one line height matches the sums in neededHeight() and placeFooter().
    int y = kPadding + metrics.ascent();
    for (const QString& line : shown_) {
        painter.drawText(kPadding, y, line);
        y += metrics.height();
    }
}

}  // namespace zelvo::ui
