// The net view: a 6 x 8 grid of 50-pixel cells with one-pixel silver lines.
// The grid only navigates and lays out; the window paints each cell through
// its draw-cell handler, pulling from the model.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "model/net.h"

class NetGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = 50;
    static constexpr int kLineWidth = 1;
    static constexpr int kPitch = kCellSize + kLineWidth;

    // (painter, column, row, cell rectangle, selected)
    using DrawCell = std::function<void(QPainter&, int, int, const QRect&, bool)>;

    explicit NetGrid(QWidget* parent = nullptr);

    void setDrawCell(DrawCell drawCell) { drawCell_ = std::move(drawCell); }
    // The current cell as the grid shows it; the owner keeps it in step with
    // the model.
    zelvo::GridCell current() const { return current_; }
    void setCurrent(zelvo::GridCell cell);

    static QRect cellRect(int col, int row);
    static std::optional<zelvo::GridCell> cellAt(const QPoint& pos);

signals:
    // The user moved the current cell (click, drag, keys).
    void cellChosen(zelvo::GridCell cell);
    // Any mouse press, including the second press of a double-click.
    void mousePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(zelvo::GridCell cell);

    DrawCell drawCell_;
    zelvo::GridCell current_{3, 3};
};
