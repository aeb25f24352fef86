// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of the window sits: one table of rectangles in the
// window's logical pixels, relative to the control's parent (the central
// area, the "Zelvo" page or the "Colors" page).
#pragma once

#include <QRect>
#include <QSize>
#include <array>

namespace zelvo::ui::geometry {

// The window's outer size, frame included.
inline constexpr QSize kOuterSize{542, 674};

// The central area.
inline constexpr QRect kTabs{0, 0, 509, 425};
inline constexpr QRect kPicture{8, 432, 353, 128};
// The coach, right of the picture: inside the central area of a window
// whose frame takes up to 40 pixels of its height.
inline constexpr QRect kCoachPanel{368, 432, 160, 160};

// The "Zelvo" page.
inline constexpr QRect kNetView{2, 0, 315, 413};
inline constexpr QRect kLogView{324, 4, 101, 177};
inline constexpr QRect kUndoButton{324, 185, 53, 24};
inline constexpr QRect kClearButton{380, 185, 33, 21};
inline constexpr QRect kUndoAllButton{327, 208, 49, 23};
inline constexpr QRect kScramblerLabel{339, 240, 63, 13};
inline constexpr QRect kScramblerEdit{398, 236, 31, 21};
inline constexpr QRect kShiftDown{420, 261, 45, 16};
inline constexpr QRect kShiftRight{420, 281, 42, 16};
inline constexpr QRect kShiftUp{420, 305, 45, 16};
inline constexpr QRect kShiftLeft{420, 329, 40, 16};
inline constexpr QRect kShiftHint{412, 360, 60, 26};
inline constexpr QRect kPointerLabel{324, 396, 31, 13};

// The "Colors" page.
inline constexpr QRect kColoursHint{24, 8, 0, 13};
inline constexpr QRect kResetColoursButton{112, 48, 75, 25};

// The net view's cells: 50 pixels square, a one-pixel line right of and
// below each.
inline constexpr int kCellSize = 50;
inline constexpr int kGridLine = 1;
inline constexpr int kCellPitch = kCellSize + kGridLine;
// Where a sticker number's top-left corner sits in its cell.
inline constexpr int kNumberOffset = 10;

// The log view's cells, the grid line not included.
inline constexpr std::array<int, 3> kLogColumnWidths{18, 23, 25};
inline constexpr int kLogRowHeight = 15;
// Where a log cell's text starts in its cell.
inline constexpr int kLogTextOffset = 2;

// The six faces' swatches, row k - 1 for face colour k: one on the "Colors"
// page, which sets the face's colour, and one in the legend on the "Zelvo"
// page (their start fill: swatchStartFill in colors.h). `tag` is the
// written tag of the "Colors" page swatch.
struct FaceSwatch {
    int tag;
    const char* coloursName;
    QRect coloursRect;
    const char* legendName;
    QRect legendRect;
};

inline constexpr std::array<FaceSwatch, 6> kFaceSwatches = {{
    {1000, "shyellow1", {31, 30, 20, 20}, "Shape1", {357, 263, 20, 20}},
    {1001, "shred1", {14, 50, 18, 20}, "Shape5", {340, 282, 18, 20}},
    {1002, "shblue1", {31, 50, 20, 20}, "Shape2", {357, 282, 20, 20}},
    {1003, "shbrown1", {50, 49, 18, 20}, "Shape6", {375, 282, 18, 20}},
    {1004, "shgreen1", {31, 69, 20, 20}, "Shape3", {357, 301, 20, 20}},
    {1005, "shgray1", {31, 87, 20, 20}, "Shape4", {357, 320, 20, 20}},
}};

}  // namespace zelvo::ui::geometry
