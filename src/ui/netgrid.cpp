/*
 * Turns mouse and key input into requests for a grid cell and paints the grid around a
 * caller-supplied cell painter. Input handlers work out a target cell and pass it to choose, which
 * only emits cellChosen. The highlight moves when setCurrent is called, so a request nobody
 * answers changes nothing on screen.
 */
#include "ui/netgrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
// 0x00FFFBF0 as 0x00BBGGRR.
const QColor kBackground(240, 251, 255);
const QColor kGridLine(0xC0, 0xC0, 0xC0);
}  // namespace

NetGrid::NetGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt skips erasing the background, so paintEvent has to fill the whole dirty rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect NetGrid::cellRect(int col, int row) { return {col * kPitch, row * kPitch, kCellSize, kCellSize}; }

std::optional<zelvo::GridCell> NetGrid::cellAt(const QPoint& pos) {
    // Tested before dividing, since integer division truncates toward zero: -1 / 51 is 0 and would
    // pass as the first column. Line pixels count to the cell before them: x = 50 gives column 0,
    // x = 51 column 1.
    if (pos.x() < 0 || pos.y() < 0) return std::nullopt;
    const int col = pos.x() / kPitch;
    const int row = pos.y() / kPitch;
    if (col >= zelvo::kNetCols || row >= zelvo::kNetRows) return std::nullopt;
    return zelvo::GridCell{col, row};
}

void NetGrid::setCurrent(zelvo::GridCell cell) {
    if (cell == current_) return;
    // Needs the old coordinates, so it precedes the assignment; update only queues a paint, which
    // then sees the new current_.
    update(cellRect(current_.col, current_.row));
    current_ = cell;
    update(cellRect(current_.col, current_.row));
}

void NetGrid::choose(zelvo::GridCell cell) {
    if (cell == current_) return;
    emit cellChosen(cell);
}

void NetGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, kBackground);
    const int gridWidth = zelvo::kNetCols * kPitch;
    const int gridHeight = zelvo::kNetRows * kPitch;
    // Lines to the right of and below every cell.
    for (int c = 1; c <= zelvo::kNetCols; ++c) painter.fillRect(c * kPitch - kLineWidth, 0, kLineWidth, gridHeight, kGridLine);
    for (int r = 1; r <= zelvo::kNetRows; ++r) painter.fillRect(0, r * kPitch - kLineWidth, gridWidth, kLineWidth, kGridLine);
    // Calling an empty std::function throws; without a handler just background and lines appear.
    if (!drawCell_) return;
    for (int row = 0; row < zelvo::kNetRows; ++row) {
        for (int col = 0; col < zelvo::kNetCols; ++col) {
            const QRect rect = cellRect(col, row);
            if (!rect.intersects(dirty)) continue;
            // Keeps pen, font or clip changes made by the handler from reaching the next cell.
            painter.save();
            drawCell_(painter, col, row, rect, current_ == zelvo::GridCell{col, row});
            painter.restore();
        }
    }
}

void NetGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        if (const auto cell = cellAt(event->position().toPoint())) choose(*cell);
    emit mousePressed();
}

void NetGrid::mouseMoveEvent(QMouseEvent* event) {
    // Move events report no single button, so the held-button state is tested.
    if (!(event->buttons() & Qt::LeftButton)) return;
    QPoint pos = event->position().toPoint();
    // Dragging past the edge keeps to the outermost cells.
    pos.setX(std::clamp(pos.x(), 0, zelvo::kNetCols * kPitch - 1));
    pos.setY(std::clamp(pos.y(), 0, zelvo::kNetRows * kPitch - 1));
    if (const auto cell = cellAt(pos)) choose(*cell);
}

// QWidget's default would call mousePressEvent and so choose a cell.
void NetGrid::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double-click leaves the current cell alone.
    emit mousePressed();
}

void NetGrid::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    zelvo::GridCell next = current_;
    switch (event->key()) {
        case Qt::Key_Left: --next.col; break;
        case Qt::Key_Right: ++next.col; break;
        case Qt::Key_Up: --next.row; break;
        case Qt::Key_Down: ++next.row; break;
        case Qt::Key_Home:
            next.col = 0;
            if (ctrl) next.row = 0;
            break;
        case Qt::Key_End:
            next.col = zelvo::kNetCols - 1;
            if (ctrl) next.row = zelvo::kNetRows - 1;
            break;
        // Overshoots on purpose: the clamp below lands on the first row, in the same column.
        case Qt::Key_PageUp: next.row -= zelvo::kNetRows; break;
        case Qt::Key_PageDown: next.row += zelvo::kNetRows; break;
        default: QWidget::keyPressEvent(event); return;
    }
    // Left in column 0 gives -1, clamped back to 0, so choose sees the current cell and emits
    // nothing.
    next.col = std::clamp(next.col, 0, zelvo::kNetCols - 1);
    next.row = std::clamp(next.row, 0, zelvo::kNetRows - 1);
    choose(next);
    event->accept();
}
