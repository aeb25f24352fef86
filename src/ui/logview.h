// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log view: a read-only table over the session's move log. Log row 0 is
// the header; rows 1..49 are the table's rows 0..48.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "session/session.h"

namespace zelvo::ui {

class SessionNotices;

class LogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Follows `notices`, which with its session must outlive the model.
    explicit LogModel(const SessionNotices& notices, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The log starts again from its first row (cleared, reset or opened).
    void restarted();

private:
    // On the session's notices.
    void logRowsChanged(int first, int last);
    void logReset();

    const Session& session_;
};

class LogView : public QTableView {
    Q_OBJECT
public:
    explicit LogView(QWidget* parent = nullptr);
    // Also sets the column widths, and shows row 1 whenever the log restarts.
    void setModel(QAbstractItemModel* model) override;

protected:
    // Assistive technology hears the current cell after the table itself.
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace zelvo::ui
