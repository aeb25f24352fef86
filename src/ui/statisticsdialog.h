// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistics...": the practice statistics as a table (one row per distance
// tried, a screen reader reads it as any table) and beside it a bar chart of
// the mean moves over the shortest, the values written beside the bars.
// "Clear statistics" asks first.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <optional>

#include "session/playstats.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zelvo::ui {

// Horizontal bars, two per distance: unaided (filled) above aided (hatched
// outline), each followed by its value, or "no solve" without a bar. Sized
// from the font, so it reads the same at any scale.
class StatisticsChart : public QWidget {
    Q_OBJECT
public:
    struct Row {
        int distance = 0;
        std::optional<double> unaided;  // mean moves over the shortest, if solved
        std::optional<double> aided;
    };

    explicit StatisticsChart(QWidget* parent = nullptr);
    void setRows(const QList<Row>& rows);
    const QList<Row>& rows() const { return rows_; }

    // Where row `row`'s bar of the kind starts (its left end) and its top and
    // bottom, in widget coordinates: a bar of value v reaches
    // v / maxValue() * barSpan() pixels to the right.
    QRect barBand(int row, bool aided) const;
    int barSpan() const;
    double maxValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight() const;
    int labelWidth() const;
    int valueWidth() const;
    int legendHeight() const;

    QList<Row> rows_;
};

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // `confirmClear` asks whether to clear; `clear` empties the statistics
    // kept (file included) when the user agrees.
    StatisticsDialog(const PlayStatistics& stats, std::function<bool(QWidget*)> confirmClear,
                     std::function<void()> clear, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    StatisticsChart* chart() const { return chart_; }

private:
    void fill(const PlayStatistics& stats);
    void clearStatistics();

    std::function<bool(QWidget*)> confirmClear_;
    std::function<void()> clear_;
    QTableWidget* table_ = nullptr;
    StatisticsChart* chart_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QLabel* emptyLabel_ = nullptr;
};

// The mean as the table and chart write it: one decimal, a full stop.
QString meanText(double value);

}  // namespace zelvo::ui
