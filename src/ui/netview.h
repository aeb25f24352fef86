// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The net view: the session's net as a 6 x 8 grid of 50-pixel cells with
// one-pixel silver lines, the sticker numbers and a frame around the current
// cell. It paints from the session and repaints on the session's notices;
// as it paints a cell it announces the sticker it painted (stickerPainted),
// which the cube picture fills: the picture follows the net only while the
// net is drawn.
//
// While it has the focus, a dotted frame inside the current cell's black
// frame shows it. Under a dark palette (Window lightness below 50 %) the
// background, the grid lines and the focus frame follow the palette (Window,
// Mid, Highlight); the cube's colours never do. Cells and lines are laid out
// in device pixels, so at any pixel ratio every grid line has the same width.
// Screen readers see an 8 x 6 table (ui/netaccessible.h).
#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "session/session.h"
#include "ui/netaccessible.h"
#include "ui/numbertext.h"

namespace zelvo::ui {

class SessionNotices;

class NetView : public QWidget {
    Q_OBJECT
public:
    // Follows `notices`, which with its session must outlive the view.
    explicit NetView(const SessionNotices& notices, QWidget* parent = nullptr);

    // Announces every sticker as the cells show them now, as a paint of the
    // whole view would, without painting the view.
    void announceStickers();
    bool showsNumbers() const { return showNumbers_; }
    // Repaints every cell; tells showNumbersChanged.
    void setShowNumbers(bool show);
    const Session& session() const { return session_; }
    // Makes `cell` the current cell as a click on it would (through
    // cellChosen); nothing when it already is.
    void chooseCell(GridCell cell);

    static QRect cellRect(GridCell cell);
    static std::optional<GridCell> cellAt(const QPoint& pos);

signals:
    // The user moved the current cell (click, drag, keys); the session has
    // not been told yet.
    void cellChosen(zelvo::GridCell cell);
    // The cell's sticker was painted in `color`, with number `number`
    // (0: none) shown when `showNumbers`.
    void stickerPainted(zelvo::GridCell cell, zelvo::ColorValue color, int number, bool showNumbers);
    // Numbers were switched on or off: every cell is painted anew.
    void showNumbersChanged(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // On the session's notices: every cell may have changed (colours), or
    // the net (stickers moved).
    void cellsChanged();
    void netChanged();
    void rememberShownCells();
    void currentCellChanged();

    struct Look;
    // `origin`: the view's corner in the painter's device pixels.
    Look look(QPointF origin) const;
    void paintCell(QPainter& painter, GridCell cell, const Look& look);
    void announceSticker(GridCell cell);

    const Session& session_;
    bool showNumbers_ = true;
    // The current cell as last painted, so a change repaints both cells.
    GridCell shownCurrent_;
    // Each cell's sticker as last asked to be painted, row by row.
    std::array<CellCode, kNetRows * kNetCols> shownCells_{};
    NumberTexts numbers_;
    NetAccessibilityNotifier accessibility_;
};

}  // namespace zelvo::ui
