// The log view: a read-only table over the move log's text cells. Row 0 of
// the log is the header; rows 1..49 are the table's rows 0..48.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

#include "model/zelvo.h"

class LogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LogModel(const zelvo::Zelvo& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The log's text changed: the rows whose text differs from what the view
    // last showed are read again.
    void refresh();

private:
    const zelvo::Zelvo& model_;
    zelvo::MoveLog shown_;
};

class LogView : public QTableView {
    Q_OBJECT
public:
    // (painter, column, log row, cell rectangle, selected): drawn after the
    // view's own painting of the cell.
    using DrawCell = std::function<void(QPainter&, int, int, const QRect&, bool)>;

    explicit LogView(QWidget* parent = nullptr);
    // Also sets the column widths 18, 23 and 25.
    void setModel(QAbstractItemModel* model) override;
    void setDrawCell(DrawCell drawCell) { drawCell_ = std::move(drawCell); }
    const DrawCell& drawCell() const { return drawCell_; }

private:
    DrawCell drawCell_;
};
