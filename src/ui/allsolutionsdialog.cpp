// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/allsolutionsdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "session/solvecommands.h"
#include "solver/allsolutions.h"
#include "ui/translations.h"

namespace zelvo::ui {
namespace {

// A solution's length in the summary's sentence ("… of 2 moves") and after
// each solution ("(2 moves)"): a language may inflect the two apart.
QString lengthInSentence(int n) {
    return AllSolutionsDialog::tr("%n move(s)", "how long each solution is, in \"N shortest solutions of …\"", n);
}
QString lengthAfterSolution(int n) { return AllSolutionsDialog::tr("(%n move(s))", nullptr, n); }

}  // namespace

// The search runs here, before the window can be shown, and `net` is not kept: moves made later do
// not reach an open dialog.
AllSolutionsDialog::AllSolutionsDialog(const Net& net, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAllSolutions"));
    setWindowTitle(tr("All shortest solutions"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblSolutionCount"));
    summary_->setTextFormat(Qt::PlainText);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblSolutionNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstSolutions"));
    // One row's measure then serves for up to 1,000 rows, which holds because each item is a
    // single line in the same font.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    const std::optional<ShortestSolutions> all = allShortestSolutions(net);
    // With no solution, or with nothing to solve, only the summary is written; the list stays
    // empty and is hidden below.
    if (!all) {
        summary_->setText(coreText(QString::fromLatin1(kMsgNoSolution)));
    } else if (all->length == 0) {
        summary_->setText(coreText(QString::fromLatin1(kMsgAlreadySolved)));
    } else {
        // `count` is the full total while `first` holds just the solutions kept for listing. With
        // 1,500 found and 1,000 kept, the summary says 1500 and the note says that the first 1000
        // are listed.
        summary_->setText(all->count == 1
                              ? tr("1 shortest solution of %1").arg(lengthInSentence(all->length))
                              : tr("%1 shortest solutions of %2")
                                    .arg(QString::number(static_cast<qulonglong>(all->count)),
                                         lengthInSentence(all->length)));
        // Shortest solutions share one length, so the suffix is built once for all lines.
        const QString suffix = QLatin1Char(' ') + lengthAfterSolution(all->length);
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(all->first.size()));
        for (const std::vector<SolverMove>& solution : all->first) {
            lines << QString::fromStdString(formatSolution(solution)) + suffix;
        }
        list_->addItems(lines);
        list_->setCurrentRow(0);
        if (all->count > all->first.size()) {
            note_->setText(tr("Only the first %1 are listed.").arg(static_cast<qulonglong>(all->first.size())));
        }
    }
    // Decided by the item count, as is the focus at the end, so a hidden list is never given the
    // focus.
    list_->setVisible(list_->count() > 0);
    note_->setVisible(!note_->text().isEmpty());
    list_->setAccessibleName(summary_->text());
    summary_->setBuddy(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so it reports through rejected(); Escape ends in the
    // same reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    // Wide enough for the longest line, 18 moves, without scrolling sideways.
    const QFontMetrics metrics(list_->font());
    // The sample is 18 × 6 = 108 characters plus the move count, whatever this net's solutions
    // are, so the width depends on the font and language and not on the cube.
    const int line = metrics.horizontalAdvance(QStringLiteral("3 LT, ").repeated(18) + lengthAfterSolution(18));
    // Room is added for a vertical scroll bar and, as four line heights, for margins and frames.
    // This is only the opening size; the user can still change it.
    resize(line + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * metrics.height(),
           metrics.height() * 24);
    if (list_->count() > 0) list_->setFocus();
    else buttons->button(QDialogButtonBox::Close)->setFocus();
}

QString AllSolutionsDialog::summary() const { return summary_->text(); }

}  // namespace zelvo::ui
