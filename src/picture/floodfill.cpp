// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/floodfill.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zelvo {

namespace {

// Row y + dy is to be searched between xl and xr: the pixels of row y
// there have been filled.
struct Span {
    int y;
    int xl;
    int xr;
    int dy;
};

// Kept between calls. `visited` holds one byte per pixel and is all zero
// whenever no fill is running: each fill clears what it marked.
struct Scratch {
    std::vector<std::uint8_t> visited;
    std::vector<Span> stack;
};

thread_local Scratch scratch;

}  // namespace

void floodFillBorder(std::uint32_t* pixels, int width, int height, std::ptrdiff_t strideInPixels,
                     int x, int y, std::uint32_t fillRgb, std::uint32_t borderRgb) {
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    if (x < 0 || y < 0 || x >= width || y >= height) return;

    const std::uint32_t border = borderRgb & kRgbMask;
    const std::uint32_t fill = 0xFF000000u | (fillRgb & kRgbMask);
    const auto rowOf = [&](int r) { return pixels + static_cast<std::ptrdiff_t>(r) * strideInPixels; };
    const auto isBorder = [border](std::uint32_t p) { return (p & kRgbMask) == border; };

    if (isBorder(rowOf(y)[x])) return;

    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t area = w * static_cast<std::size_t>(height);
    // Growing keeps the all-zero invariant: new bytes are zero.
    if (scratch.visited.size() < area) scratch.visited.resize(area);
    std::uint8_t* const visited = scratch.visited.data();
    const auto visitedRowOf = [&](int r) { return visited + static_cast<std::size_t>(r) * w; };

    int minX = x, maxX = x, minY = y, maxY = y;
    // Restores the all-zero invariant over the rectangle that was marked,
    // also when the stack fails to grow.
    struct ClearMarks {
        std::uint8_t* visited;
        std::size_t width;
        const int &minX, &maxX, &minY, &maxY;
        ~ClearMarks() {
            for (int r = minY; r <= maxY; ++r)
                std::memset(visited + static_cast<std::size_t>(r) * width + static_cast<std::size_t>(minX), 0,
                            static_cast<std::size_t>(maxX - minX + 1));
        }
    } clearMarks{visited, w, minX, maxX, minY, maxY};

    // A span fill after Heckbert ("A Seed Fill Algorithm", Graphics Gems,
    // 1990): each span filled queues the rows above and below it, and the
    // row it was found from is searched again only where the span reaches
    // past its parent. A pixel is inside while it is neither a border pixel
    // nor marked; filling marks it, so every pixel is filled once.
    const auto inside = [&](const std::uint32_t* row, const std::uint8_t* vrow, int px) {
        return vrow[px] == 0 && !isBorder(row[px]);
    };
    std::vector<Span>& stack = scratch.stack;
    stack.clear();
    const auto push = [&](int py, int xl, int xr, int dy) {
        if (py + dy >= 0 && py + dy < height) stack.push_back({py, xl, xr, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);  // taken first: the seed's own row

    while (!stack.empty()) {
        const Span span = stack.back();
        stack.pop_back();
        const int row = span.y + span.dy;
        const int x1 = span.xl;
        const int x2 = span.xr;
        const int dy = span.dy;
        std::uint32_t* const pixelRow = rowOf(row);
        std::uint8_t* const vrow = visitedRowOf(row);
        const auto set = [&](int px) {
            pixelRow[px] = fill;
            vrow[px] = 1;
        };

        int px = x1;
        int left;
        bool inRun = false;  // px continues a run that starts at `left`
        // Left from x1, and whether x1 itself is inside.
        while (px >= 0 && inside(pixelRow, vrow, px)) set(px--);
        if (px >= x1) {
            // x1 is not inside: look for the next pixel that is, up to x2.
            for (++px; px <= x2 && !inside(pixelRow, vrow, px); ++px) {}
            left = px;
        } else {
            left = px + 1;
            if (left < x1) push(row, left, x1 - 1, -dy);  // reaches back past the parent on the left
            px = x1 + 1;
            inRun = true;
        }
        while (inRun || px <= x2) {
            inRun = false;
            // A run from `left`: fill it to its end.
            for (; px < width && inside(pixelRow, vrow, px); ++px) set(px);
            minX = std::min(minX, left);
            maxX = std::max(maxX, px - 1);
            minY = std::min(minY, row);
            maxY = std::max(maxY, row);
            push(row, left, px - 1, dy);
            if (px > x2 + 1) push(row, x2 + 1, px - 1, -dy);  // reaches back past the parent on the right
            for (++px; px <= x2 && !inside(pixelRow, vrow, px); ++px) {}
            left = px;
        }
    }
}

}  // namespace zelvo
