// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statisticsdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "session/gametimer.h"

namespace zelvo::ui {

// Shows the practice statistics twice, as a table and as a bar chart, both rebuilt by fill() from
// one PlayStatistics. fill() writes each tried distance into the table and collects a chart row
// beside it, then hands the rows to the chart, which repaints. The chart takes its sizes from the
// font, and its painting and size hints share the same small measuring methods, so a change to one
// of them moves everything together. Means pass through meanText() for both views and are parsed
// back for the chart, which needs its locale-independent full stop. Clearing runs through the two
// callbacks given to the dialog.
QString meanText(double value) { return QString::number(value, 'f', 1); }

// --- Chart ---------------------------------------------------------------------------

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartStatistics"));
    setAccessibleName(tr("Mean moves over the shortest, by distance"));
    setAccessibleDescription(tr("A bar chart of the table's mean moves over the shortest"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The size hints depend on the number of rows, so the layout must be told as well as the painting.
void StatisticsChart::setRows(const QList<Row>& rows) {
    rows_ = rows;
    updateGeometry();
    update();
}

int StatisticsChart::lineHeight() const { return fontMetrics().height(); }

// The distance column has room for two digits; a longer distance would need a wider sample here.
int StatisticsChart::labelWidth() const { return fontMetrics().horizontalAdvance(QStringLiteral("18")); }

// Takes the wider of the translated "no solve" and a large mean, so a long translation widens the
// column instead of being cut off.
int StatisticsChart::valueWidth() const {
    const QFontMetrics m = fontMetrics();
    return std::max(m.horizontalAdvance(tr("no solve")), m.horizontalAdvance(QStringLiteral("9999.9")));
}

// The legend itself takes one line; the rest is the gap above the first bar.
int StatisticsChart::legendHeight() const { return lineHeight() * 2; }

// Starting at 1.0 keeps the divisor in paintEvent() above zero and stops tiny means from filling
// the chart: if the largest mean is 0.5, its bar takes half the span. A missing value counts as 0.
double StatisticsChart::maxValue() const {
    double most = 1.0;
    for (const Row& row : rows_) {
        most = std::max({most, row.unaided.value_or(0.0), row.aided.value_or(0.0)});
    }
    return most;
}

// The length of the longest bar: what the distance column on the left and the value text on the
// right leave over. With a line height of 16, a label width of 14, a value width of 50 and a
// widget 300 wide, left is 30, right is 238 and the span 208. The lower limit keeps it positive in
// a very narrow widget.
int StatisticsChart::barSpan() const {
    const int margin = lineHeight() / 2;
    const int left = margin + labelWidth() + margin;
    const int right = width() - margin - margin / 2 - valueWidth();
    return std::max(right - left, lineHeight());
}

// A row takes two lines and a half-line gap. With a line height of 16, the aided bar of row 1
// starts at 32 + 1 * 40 + 16 = 88. The bar is two pixels lower than its line, which separates it
// from the next one.
QRect StatisticsChart::barBand(int row, bool aided) const {
    const int h = lineHeight();
    const int margin = h / 2;
    const int left = margin + labelWidth() + margin;
    const int top = legendHeight() + row * (2 * h + margin) + (aided ? h : 0);
    return {left, top, barSpan(), h - 2};
}

// Must add up the same row heights as barBand(), or the last bars would be cut off. An empty chart
// keeps the room of one row. With a line height of 16, three rows need 32 + 3 * 40 + 8 = 160
// pixels.
QSize StatisticsChart::minimumSizeHint() const {
    const int h = lineHeight();
    const int margin = h / 2;
    const int legend = fontMetrics().horizontalAdvance(tr("unaided")) +
                       fontMetrics().horizontalAdvance(tr("aided")) + 4 * h;
    const int rows = static_cast<int>(std::max<qsizetype>(rows_.size(), 1));
    return {std::max(margin * 4 + labelWidth() + valueWidth() + 6 * h, legend),
            legendHeight() + rows * (2 * h + margin) + margin};
}

// Only the width grows beyond the minimum, as extra height would not make the bars any larger.
QSize StatisticsChart::sizeHint() const {
    const QSize minimum = minimumSizeHint();
    return {minimum.width() + 8 * lineHeight(), minimum.height()};
}

void StatisticsChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor ink = palette().color(QPalette::WindowText);
    const int h = lineHeight();
    const int margin = h / 2;
    // Both kinds use the palette's text colour and differ by pattern alone, so they stay distinct
    // in light and dark palettes.
    const QBrush hatch(ink, Qt::BDiagPattern);
    p.setPen(ink);

    // A bar: unaided filled, aided a hatched box, both with a one-pixel top
    // edge of the bar's full length.
    const auto bar = [&](const QRect& r, bool aided) {
        // A mean of 0 gives a bar of no length. Without this return the aided box would still
        // paint its side edges.
        if (r.width() <= 0) return;
        if (!aided) {
            p.fillRect(r, ink);
            return;
        }
        p.fillRect(r, hatch);
        // The edges are filled strips inside the rectangle, because drawRect() with a one-pixel
        // pen would reach one pixel beyond its width and make the bar too long.
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), ink);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ink);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), ink);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), ink);
    };

    // Legend.
    int x = margin;
    for (const bool aided : {false, true}) {
        bar(QRect(x, margin / 2, h, h - 2), aided);
        x += h + margin / 2;
        const QString word = aided ? tr("aided") : tr("unaided");
        p.drawText(QRect(x, margin / 2, width(), h), Qt::AlignLeft | Qt::AlignVCenter, word);
        x += fontMetrics().horizontalAdvance(word) + 2 * h;
    }

    const double most = maxValue();
    for (int i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // The distance is centred over the height of both bars, which start at the unaided one.
        const QRect first = barBand(i, false);
        p.drawText(QRect(margin, first.top(), labelWidth(), 2 * h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(row.distance));
        for (const bool aided : {false, true}) {
            const std::optional<double>& value = aided ? row.aided : row.unaided;
            const QRect band = barBand(i, aided);
            int end = band.left();
            if (value) {
                // The largest mean reaches exactly barSpan(), which leaves the value its room on
                // the right. With a span of 208 and a largest mean of 4.0, a mean of 2.5 gives 2.5
                // / 4.0 * 208 = 130 pixels.
                const int length = static_cast<int>(std::lround(*value / most * barSpan()));
                bar(QRect(band.left(), band.top(), length, band.height()), aided);
                end += length;
            }
            // Without a value, end is still the bar's left end, so "no solve" stands where the bar
            // would begin.
            const QString text = value ? meanText(*value) : tr("no solve");
            p.drawText(QRect(end + margin / 2, band.top() - 1, valueWidth() + margin, h),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

// --- Dialog --------------------------------------------------------------------------

namespace {

// Table columns: the distance, then six for unaided and six for aided. Attempts to MeanTime are
// the unaided positions, and adding PerKind gives the aided ones: aided Attempts is 6 + 1 = 7 and
// aided MeanTime 12, the last of 13 columns.
enum Column { Distance, Attempts, Solves, BestOver, MeanOver, BestTime, MeanTime, PerKind = 6 };

}  // namespace

StatisticsDialog::StatisticsDialog(const PlayStatistics& stats, std::function<bool(QWidget*)> confirmClear,
                                   std::function<void()> clear, QWidget* parent)
    : QDialog(parent), confirmClear_(std::move(confirmClear)), clear_(std::move(clear)) {
    setObjectName(QStringLiteral("dlgStatistics"));
    setWindowTitle(tr("Statistics"));

    table_ = new QTableWidget(0, 1 + 2 * PerKind, this);
    table_->setObjectName(QStringLiteral("tblStatistics"));
    table_->setAccessibleName(tr("Statistics by distance"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->verticalHeader()->hide();
    // On a few lines each, so the table fits beside the chart.
    QStringList headers{tr("Distance")};
    // The headers must come in the order of the Column values, since fill() places its cells by
    // those numbers.
    for (const QString& kind : {tr("Unaided"), tr("Aided")}) {
        headers << tr("%1\nattempts").arg(kind) << tr("%1\nsolves").arg(kind)
                << tr("%1\nbest moves\nover shortest").arg(kind) << tr("%1\nmean moves\nover shortest").arg(kind)
                << tr("%1\nbest time").arg(kind) << tr("%1\nmean time").arg(kind);
    }
    table_->setHorizontalHeaderLabels(headers);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    chart_ = new StatisticsChart(this);

    emptyLabel_ = new QLabel(tr("No challenge has been tried yet."), this);
    emptyLabel_->setObjectName(QStringLiteral("lblNoStatistics"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with the reset role neither accepts nor rejects, so the dialog stays open and shows
    // the emptied statistics.
    clearButton_ = buttons->addButton(tr("C&lear statistics"), QDialogButtonBox::ResetRole);
    clearButton_->setObjectName(QStringLiteral("btnClearStatistics"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(clearButton_, &QPushButton::clicked, this, &StatisticsDialog::clearStatistics);

    auto* views = new QHBoxLayout;
    views->addWidget(table_, 1);
    views->addWidget(chart_, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(emptyLabel_);
    layout->addLayout(views, 1);
    layout->addWidget(buttons);

    // Needs the table, chart, label and clear button to exist already, and must run before the
    // measuring below, which uses the column widths and the chart's size hint it sets.
    fill(stats);
    // The whole table beside the chart where the screen has room.
    int tableWidth = 2 * table_->frameWidth() + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < table_->columnCount(); ++column) tableWidth += table_->columnWidth(column);
    const QFontMetrics metrics(font());
    QSize size(tableWidth + chart_->sizeHint().width() + 3 * metrics.height(), metrics.height() * 26);
    // On a screen with 1920 by 1040 pixels available, the dialog starts no larger than 1728 by
    // 936.
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
}

// Can run again at any time: the old rows are dropped first. Table and chart rows are added in the
// same pass, so row i of one is row i of the other.
void StatisticsDialog::fill(const PlayStatistics& stats) {
    table_->setRowCount(0);
    QList<StatisticsChart::Row> rows;
    for (int d = 1; d <= kStatisticsDistances; ++d) {
        const DistanceRecord& unaided = stats.record(d, false);
        const DistanceRecord& aided = stats.record(d, true);
        // One attempt of either kind is enough for a row; the other kind then shows zero attempts
        // and "none".
        if (unaided.attempts == 0 && aided.attempts == 0) continue;
        const int row = table_->rowCount();
        table_->insertRow(row);
        const auto put = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        };
        put(Distance, QString::number(d));
        StatisticsChart::Row chartRow{d, std::nullopt, std::nullopt};
        for (const bool isAided : {false, true}) {
            const DistanceRecord& r = isAided ? aided : unaided;
            const int base = isAided ? PerKind : 0;
            // An attempt need not end in a solve, so the best values and means are read only when
            // there is one.
            const bool solved = r.solves > 0;
            put(base + Attempts, QString::number(r.attempts));
            put(base + Solves, QString::number(r.solves));
            put(base + BestOver, solved ? QString::number(r.bestOver) : tr("none"));
            put(base + MeanOver, solved ? meanText(r.meanOver()) : tr("none"));
            put(base + BestTime, solved ? QString::fromStdString(formatGameTime(r.bestMs)) : tr("none"));
            put(base + MeanTime,
                solved ? QString::fromStdString(formatGameTime(std::llround(r.meanMs()))) : tr("none"));
            // The chart shows the value as the table writes it.
            if (solved) (isAided ? chartRow.aided : chartRow.unaided) = meanText(r.meanOver()).toDouble();
        }
        rows << chartRow;
    }
    // Waits until all cells are in, so that each column fits its widest text.
    table_->resizeColumnsToContents();
    chart_->setRows(rows);
    clearButton_->setEnabled(!stats.empty());
    emptyLabel_->setVisible(stats.empty());
}

// A missing confirmation callback counts as a refusal, and nothing is cleared.
void StatisticsDialog::clearStatistics() {
    if (!confirmClear_ || !confirmClear_(this)) return;
    if (clear_) clear_();
    // The dialog keeps no reference to the statistics it was given, so it shows a fresh empty set.
    fill(PlayStatistics{});
}

}  // namespace zelvo::ui
