// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader access to the net view and names for the window's other
// controls.
//
// The net view shows itself to assistive technology as a table of 8 rows and
// 6 columns (Table role; cells with the Cell role, row-major, child index
// row * 6 + column). Each cell is named with what a sighted user sees:
//
//   "yellow 1"                a sticker: its face colour, then its number
//                             (the number only while numbers are shown)
//   "#FF8000 3"               a colour other than the seven start colours
//   "outside the net"         the 24 cells outside the cross
//   "..., current"            appended for the current cell
//
// The current cell is the table's selected cell and, while the view has the
// focus, its focused cell. Changes reach assistive technology as one
// TableModelChanged (DataChanged) event over the rows and columns that
// changed; a new current cell sends a Focus event for that cell while the
// view has the focus.
#pragma once

#include <QString>
#include <vector>

#include "model/net.h"

class QWidget;

namespace zelvo {
class Session;
}

namespace zelvo::ui {

class NetView;

// "yellow", "red", "blue", "maroon", "green", "grey", "white" for the seven
// start colours (0x00BBGGRR, low 24 bits), "silver" for the sixth swatches'
// first fill; any other as "#RRGGBB".
QString colorName(ColorValue value);

// The accessible name of one cell, as described above.
QString cellAccessibleName(const Session& session, GridCell cell, bool showNumbers);

// Hands Qt the net view's accessible table. Safe to call more than once; the
// net view calls it when it is built.
void installNetAccessibility();

// Keeps the cell names that assistive technology last heard and sends the
// events for what changed, once the command that changed them has ended.
// Owned by the net view. Screen readers hear what a command did from the
// window's spoken summary, not cell by cell.
class NetAccessibilityNotifier {
public:
    // After the net, the colours, the current cell or the numbers' visibility
    // changed: once control is back in the event loop, one table model
    // change over the cells whose names differ. Does nothing while
    // accessibility is off.
    void namesMayHaveChanged(NetView& view);
    // Takes the present names as heard, without events (a new view).
    void remember(const NetView& view);
    // The current cell moved or the view took the focus: once control is
    // back in the event loop (after the view's own focus event), a Focus
    // event for the current cell while the view has the focus.
    void focusCurrentCell(NetView& view);

private:
    void sendNameChanges(NetView& view);

    std::vector<QString> names_;  // row-major; empty until first heard
    bool namesPending_ = false;
    bool focusPending_ = false;
};

}  // namespace zelvo::ui
