#include "ui/netview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/colors.h"
#include "ui/cubepicture.h"
#include "ui/fonts.h"
#include "ui/geometry.h"

namespace zelvo::ui {

namespace {
// 0x00FFFBF0 as 0x00BBGGRR.
const QColor kBackground(240, 251, 255);
const QColor kGridLineColor(0xC0, 0xC0, 0xC0);
}  // namespace

using geometry::kCellPitch;
using geometry::kCellSize;
using geometry::kGridLine;

NetView::NetView(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), shownCurrent_(session.current()), numbers_(tahoma(11)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    session_.addObserver(this);
}

NetView::~NetView() { session_.removeObserver(this); }

void NetView::setShowNumbers(bool show) {
    showNumbers_ = show;
    update();
}

QRect NetView::cellRect(GridCell cell) {
    return {cell.col * kCellPitch, cell.row * kCellPitch, kCellSize, kCellSize};
}

std::optional<GridCell> NetView::cellAt(const QPoint& pos) {
    if (pos.x() < 0 || pos.y() < 0) return std::nullopt;
    const int col = pos.x() / kCellPitch;
    const int row = pos.y() / kCellPitch;
    if (col >= kNetCols || row >= kNetRows) return std::nullopt;
    return GridCell{col, row};
}

void NetView::currentCellChanged() {
    const GridCell now = session_.current();
    if (now == shownCurrent_) return;
    update(cellRect(shownCurrent_));
    shownCurrent_ = now;
    update(cellRect(shownCurrent_));
}

void NetView::choose(GridCell cell) {
    if (cell == session_.current()) return;
    emit cellChosen(cell);
}

void NetView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, kBackground);
    const int gridWidth = kNetCols * kCellPitch;
    const int gridHeight = kNetRows * kCellPitch;
    // Lines to the right of and below every cell.
    for (int c = 1; c <= kNetCols; ++c) painter.fillRect(c * kCellPitch - kGridLine, 0, kGridLine, gridHeight, kGridLineColor);
    for (int r = 1; r <= kNetRows; ++r) painter.fillRect(0, r * kCellPitch - kGridLine, gridWidth, kGridLine, kGridLineColor);
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            const QRect rect = cellRect({col, row});
            if (!rect.intersects(dirty)) continue;
            painter.save();
            paintCell(painter, {col, row}, rect);
            painter.restore();
        }
    }
}

void NetView::paintCell(QPainter& painter, GridCell cell, const QRect& rect) {
    const CellCode code = session_.cell(cell.row, cell.col);
    const ColorValue colorValue = session_.faceColors()[static_cast<std::size_t>(colorIndexOf(code))];
    const int n = stickerNumberOf(code);
    painter.fillRect(rect, toQColor(colorValue));
    if (showNumbers_ && n != 0) {
        // The text's background is the cell colour, already filled.
        painter.setPen(Qt::black);
        numbers_.draw(painter, rect.topLeft() + QPoint(geometry::kNumberOffset, geometry::kNumberOffset), n);
    }
    if (cell == session_.current()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    }
    if (picture_) picture_->paintSticker(cell.col, cell.row, colorValue, n, showNumbers_);
}

void NetView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        if (const auto cell = cellAt(event->position().toPoint())) choose(*cell);
    // Every press repaints the whole net.
    update();
}

void NetView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    QPoint pos = event->position().toPoint();
    // Dragging past the edge keeps to the outermost cells.
    pos.setX(std::clamp(pos.x(), 0, kNetCols * kCellPitch - 1));
    pos.setY(std::clamp(pos.y(), 0, kNetRows * kCellPitch - 1));
    if (const auto cell = cellAt(pos)) choose(*cell);
}

void NetView::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double-click leaves the current cell alone.
    update();
}

void NetView::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    GridCell next = session_.current();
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
            next.col = kNetCols - 1;
            if (ctrl) next.row = kNetRows - 1;
            break;
        case Qt::Key_PageUp: next.row -= kNetRows; break;
        case Qt::Key_PageDown: next.row += kNetRows; break;
        default: QWidget::keyPressEvent(event); return;
    }
    next.col = std::clamp(next.col, 0, kNetCols - 1);
    next.row = std::clamp(next.row, 0, kNetRows - 1);
    choose(next);
    event->accept();
}

}  // namespace zelvo::ui
