// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/netview.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/sessionnotices.h"
#include "ui/theme.h"

namespace zelvo::ui {

namespace {
// 0x00FFFBF0 as 0x00BBGGRR.
const QColor kBackground(240, 251, 255);
const QColor& kGridLineColor = kSilver;

// The grid in device pixels: cell i (a column or a row) starts at the device
// pixel nearest to i * pitch * ratio from the view's corner, and its line
// takes the last `line` pixels before the next cell, so every line is
// equally wide wherever the view sits, and at ratio 1 the layout is exactly
// 50 pixels of cell and 1 of line.
struct DeviceGrid {
    DeviceGrid(qreal pixelRatio, QPointF deviceOrigin)
        : ratio(pixelRatio),
          origin(deviceOrigin),
          line(std::max(1, qRound(geometry::kGridLine * pixelRatio))),
          frame(std::max(2, qRound(2 * pixelRatio))),
          focus(std::max(1, qRound(pixelRatio))),
          focusInset(frame + std::max(1, qRound(pixelRatio))) {}
    // Where column (x) or row (y) i starts, in the device's own pixels.
    int startX(int i) const { return qRound(origin.x() + i * geometry::kCellPitch * ratio); }
    int startY(int i) const { return qRound(origin.y() + i * geometry::kCellPitch * ratio); }
    QRect cell(GridCell c) const {
        return QRect(QPoint(startX(c.col), startY(c.row)), QPoint(startX(c.col + 1) - line - 1, startY(c.row + 1) - line - 1));
    }

    qreal ratio;
    QPointF origin;  // the view's top-left corner on the device, maybe between pixels
    int line;        // grid line width
    int frame;       // the current cell's black frame
    int focus;       // the focus frame's line width
    int focusInset;  // where the focus frame starts inside the cell
};

// The view's logical pixels whose device pixels meet `device` (a rectangle
// of device pixels, in the grid's device coordinates).
// (Rounded here, not by the maths library, which drawing does not load.)
QRect logicalCover(const DeviceGrid& g, const QRect& device) {
    const auto down = [](qreal v) {
        const int i = static_cast<int>(v);
        return v < i ? i - 1 : i;
    };
    const auto up = [](qreal v) {
        const int i = static_cast<int>(v);
        return v > i ? i + 1 : i;
    };
    const int left = down((device.left() - g.origin.x()) / g.ratio);
    const int top = down((device.top() - g.origin.y()) / g.ratio);
    const int right = up((device.right() + 1 - g.origin.x()) / g.ratio) - 1;
    const int bottom = up((device.bottom() + 1 - g.origin.y()) / g.ratio) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Fills a frame `width` pixels wide just inside `r`.
void fillFrame(QPainter& painter, const QRect& r, int width, const QColor& color) {
    painter.fillRect(r.left(), r.top(), r.width(), width, color);
    painter.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, color);
    painter.fillRect(r.left(), r.top() + width, width, r.height() - 2 * width, color);
    painter.fillRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width, color);
}

// A dotted frame: dashes of `on` two widths long with gaps of `off`.
void fillDottedFrame(QPainter& painter, const QRect& r, int width, const QColor& on, const QColor& off) {
    fillFrame(painter, r, width, off);
    const int dash = 2 * width;
    for (int x = r.left(); x <= r.right(); x += 2 * dash) {
        const int w = std::min(dash, r.right() + 1 - x);
        painter.fillRect(x, r.top(), w, width, on);
        painter.fillRect(x, r.bottom() - width + 1, w, width, on);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2 * dash) {
        const int h = std::min(dash, r.bottom() + 1 - y);
        painter.fillRect(r.left(), y, width, h, on);
        painter.fillRect(r.right() - width + 1, y, width, h, on);
    }
}

// The outline a 2-pixel pen with bevelled corners (QPen's default) strokes
// around r: filled, it gives the pen's pixels at every scale, without the
// stroker and the trigonometry of its joins.
QPainterPath twoPixelFrame(const QRectF& r) {
    const QRectF o = r.adjusted(-1, -1, 1, 1);
    QPainterPath path;
    path.addPolygon(QPolygonF{{o.left() + 1, o.top()},
                              {o.right() - 1, o.top()},
                              {o.right(), o.top() + 1},
                              {o.right(), o.bottom() - 1},
                              {o.right() - 1, o.bottom()},
                              {o.left() + 1, o.bottom()},
                              {o.left(), o.bottom() - 1},
                              {o.left(), o.top() + 1},
                              {o.left() + 1, o.top()}});
    path.addRect(r.adjusted(1, 1, -1, -1));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

}  // namespace

using geometry::kCellPitch;
using geometry::kCellSize;
using geometry::kGridLine;

// The colours that are not the cube's: as written under a light palette,
// from the palette under a dark one. The cells outside the net keep the
// off-net colour, except its default white, which a dark palette replaces
// with its base colour as the log's cells have it.
struct NetView::Look {
    QColor defaultOffNet;
    QColor background;
    QColor gridLine;
    QColor focusOn;
    QColor focusOff;
    DeviceGrid grid;
    bool focused;
};

NetView::NetView(const SessionNotices& notices, QWidget* parent)
    : QWidget(parent), session_(notices.session()), shownCurrent_(session_.current()), numbers_(tahoma(11)) {
    installNetAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Cube net"));
    setAccessibleDescription(tr("Arrow keys move the current cell"));
    rememberShownCells();
    connect(&notices, &SessionNotices::netChanged, this, &NetView::netChanged);
    connect(&notices, &SessionNotices::colorsChanged, this, &NetView::cellsChanged);
    connect(&notices, &SessionNotices::currentCellChanged, this, &NetView::currentCellChanged);
    accessibility_.remember(*this);
}

void NetView::setShowNumbers(bool show) {
    showNumbers_ = show;
    emit showNumbersChanged(show);
    update();
    accessibility_.namesMayHaveChanged(*this);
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

void NetView::cellsChanged() {
    rememberShownCells();
    update();
    accessibility_.namesMayHaveChanged(*this);
}

void NetView::rememberShownCells() {
    for (int row = 0; row < kNetRows; ++row)
        for (int col = 0; col < kNetCols; ++col)
            shownCells_[static_cast<std::size_t>(row * kNetCols + col)] = codeAt(session_.net(), {col, row});
}

// Only the cells whose sticker changed are painted again (a shift moves
// eight), and with them only those stickers of the picture: the key's
// frame carries less.
void NetView::netChanged() {
    // As painting into the window's backing store places the view.
    const DeviceGrid grid(devicePixelRatioF(), QPointF(mapTo(window(), QPoint(0, 0))) * devicePixelRatioF());
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            CellCode& shown = shownCells_[static_cast<std::size_t>(row * kNetCols + col)];
            const CellCode now = codeAt(session_.net(), {col, row});
            if (now == shown) continue;
            shown = now;
            // The cell's device pixels and the line pixels around them.
            update(logicalCover(grid, grid.cell({col, row}).adjusted(-1, -1, 1, 1)));
        }
    }
    accessibility_.namesMayHaveChanged(*this);
}

void NetView::currentCellChanged() {
    const GridCell now = session_.current();
    if (now == shownCurrent_) return;
    // A cell's device pixels may reach a little past its logical rectangle.
    update(cellRect(shownCurrent_).adjusted(-1, -1, 1, 1));
    shownCurrent_ = now;
    update(cellRect(shownCurrent_).adjusted(-1, -1, 1, 1));
    accessibility_.namesMayHaveChanged(*this);
    accessibility_.focusCurrentCell(*this);
}

void NetView::chooseCell(GridCell cell) {
    if (cell == session_.current()) return;
    emit cellChosen(cell);
}

void NetView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(cellRect(session_.current()).adjusted(-1, -1, 1, 1));
    accessibility_.focusCurrentCell(*this);
}

void NetView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(cellRect(shownCurrent_).adjusted(-1, -1, 1, 1));
}

void NetView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) update();
}

NetView::Look NetView::look(QPointF origin) const {
    const QPalette& pal = palette();
    const DeviceGrid grid(devicePixelRatioF(), origin);
    const QColor white = toQColor(DefaultFaceColors[0]);
    if (!isDarkPalette(pal)) return {white, kBackground, kGridLineColor, Qt::black, Qt::white, grid, hasFocus()};
    return {pal.color(QPalette::Base), pal.color(QPalette::Window), pal.color(QPalette::Mid), pal.color(QPalette::Highlight),
            pal.color(QPalette::HighlightedText), grid, hasFocus()};
}

void NetView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The painter is clipped to the region; its bounding rectangle is
    // filled, and the cells that meet the region drawn.
    const QRegion& region = event->region();
    const QRect dirty = event->rect();
    // The painter may draw into a window's backing store, where the view's
    // corner can fall between device pixels.
    const QTransform toDevice = painter.deviceTransform();
    const Look lk = look(toDevice.map(QPointF(0, 0)));
    painter.fillRect(dirty, lk.background);
    // From here on one unit is one pixel of the device.
    painter.setWorldTransform(toDevice.inverted());
    const DeviceGrid& g = lk.grid;
    // Lines to the right of and below every cell.
    for (int c = 1; c <= kNetCols; ++c)
        painter.fillRect(g.startX(c) - g.line, g.startY(0), g.line, g.startY(kNetRows) - g.startY(0), lk.gridLine);
    for (int r = 1; r <= kNetRows; ++r)
        painter.fillRect(g.startX(0), g.startY(r) - g.line, g.startX(kNetCols) - g.startX(0), g.line, lk.gridLine);
    for (int row = 0; row < kNetRows; ++row) {
        for (int col = 0; col < kNetCols; ++col) {
            // A cell is drawn where the region meets its device pixels; the
            // current cell's frame, drawn in logical pixels, may reach one
            // further.
            const GridCell cell{col, row};
            if (!region.intersects(logicalCover(g, g.cell(cell))) &&
                !(cell == session_.current() && region.intersects(cellRect(cell).adjusted(-1, -1, 1, 1))))
                continue;
            painter.save();
            paintCell(painter, cell, lk);
            painter.restore();
        }
    }
}

// Called with the painter in device pixels.
void NetView::paintCell(QPainter& painter, GridCell cell, const Look& lk) {
    const CellCode code = codeAt(session_.net(), cell);
    const int face = colorIndexOf(code);
    const ColorValue colorValue = session_.faceColors()[static_cast<std::size_t>(face)];
    const int n = stickerNumberOf(code);
    const QRect device = lk.grid.cell(cell);
    const bool defaultOffNet = face == 0 && colorValue == DefaultFaceColors[0];
    painter.fillRect(device, defaultOffNet ? lk.defaultOffNet : toQColor(colorValue));
    if (showNumbers_ && n != 0) {
        // The text's background is the cell colour, already filled.
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setPen(Qt::black);
        numbers_.draw(painter, cellRect(cell).topLeft() + QPoint(geometry::kNumberOffset, geometry::kNumberOffset), n);
        painter.restore();
    }
    if (cell == session_.current()) {
        // The frame in logical pixels, drawn as it always was.
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.fillPath(twoPixelFrame(QRectF(cellRect(cell)).adjusted(1, 1, -1, -1)), Qt::black);
        painter.restore();
        if (lk.focused) {
            const int inset = lk.grid.focusInset;
            fillDottedFrame(painter, device.adjusted(inset, inset, -inset, -inset), lk.grid.focus, lk.focusOn,
                            lk.focusOff);
        }
    }
    emit stickerPainted(cell, colorValue, n, showNumbers_);
}

void NetView::announceSticker(GridCell cell) {
    const CellCode code = codeAt(session_.net(), cell);
    const ColorValue colorValue = session_.faceColors()[static_cast<std::size_t>(colorIndexOf(code))];
    emit stickerPainted(cell, colorValue, stickerNumberOf(code), showNumbers_);
}

void NetView::announceStickers() {
    for (int row = 0; row < kNetRows; ++row)
        for (int col = 0; col < kNetCols; ++col) announceSticker({col, row});
}

void NetView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        if (const auto cell = cellAt(event->position().toPoint())) chooseCell(*cell);
    // Every press repaints the whole net.
    update();
}

void NetView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    QPoint pos = event->position().toPoint();
    // Dragging past the edge keeps to the outermost cells.
    pos.setX(std::clamp(pos.x(), 0, kNetCols * kCellPitch - 1));
    pos.setY(std::clamp(pos.y(), 0, kNetRows * kCellPitch - 1));
    if (const auto cell = cellAt(pos)) chooseCell(*cell);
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
    chooseCell(next);
    event->accept();
}

}  // namespace zelvo::ui
